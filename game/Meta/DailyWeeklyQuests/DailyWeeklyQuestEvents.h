#pragma once

namespace game {

// Messages of the daily and weekly quests, published on the message broker. Plain records: their fields
// come with the code that publishes them.
struct GetMaxRewardEvent {};

}  // namespace game
