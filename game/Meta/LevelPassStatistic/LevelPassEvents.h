#pragma once

namespace game {

// Messages of the level-progress statistics, published on the message broker. Plain records: their fields
// come with the code that publishes them.
struct LevelPassedEvent {};
struct NewWaveReachedEvent {};

}  // namespace game
