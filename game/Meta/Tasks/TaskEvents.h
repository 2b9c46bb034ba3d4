#pragma once

#include <cstdint>
#include <string>

namespace game {

// Messages of the quest and achievement tasks, published on the message broker.
// A claim: a task's points with its list's type, or 0 (a milestone, an achievement, the main quest).
struct QuestOrAchievementClaimedEvent {
    std::int32_t Diff = 0;
    std::string Source;
};
struct QuestOrAchievementCompletedEvent {};

}  // namespace game
