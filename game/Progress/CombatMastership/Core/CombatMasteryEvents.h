#pragma once

#include <cstdint>

namespace game {

// Messages of combat mastery, published on the message broker. Plain records: their fields come with the
// code that publishes them.
// The player's combat mastery count rose to NewMasteryCount.
struct CombatMasteryUnlockEvent {
    std::int32_t NewMasteryCount = 0;
};

}  // namespace game
