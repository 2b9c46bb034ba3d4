#pragma once

namespace game {

// Messages of the quest and achievement tasks, published on the message broker. Plain records: their fields
// come with the code that publishes them.
struct QuestOrAchievementClaimedEvent {};
struct QuestOrAchievementCompletedEvent {};

}  // namespace game
