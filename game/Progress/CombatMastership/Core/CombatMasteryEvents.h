#pragma once

#include <cstdint>

namespace game {

// Messages of combat mastery, published on the message broker.
// A run raised the total mastery: by how many levels, and the new total (capped at the journey's end).
struct CombatMasteryUnlockEvent {
    std::int32_t MasteryIncrease = 0;
    std::int32_t NewMasteryCount = 0;

    CombatMasteryUnlockEvent() = default;
    CombatMasteryUnlockEvent(std::int32_t newMasteryCount, std::int32_t masteryIncrease)
        : MasteryIncrease(masteryIncrease), NewMasteryCount(newMasteryCount) {}
};

}  // namespace game
