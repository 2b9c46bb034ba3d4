#pragma once

namespace game {

// Messages of the challenge modes, published on the message broker. Plain records: their fields come with
// the code that publishes them.
struct ChallengeLevelCompleted {};

}  // namespace game
