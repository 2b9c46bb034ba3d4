#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace game {

// One part group's result of a run: its level after the run, the levels gained, its share of the run's
// experience (0 when maxed out), its progress (experience into the shown window, the window's size) and
// whether it can rise no further now.
struct CombatMasteryPartUpgradeData {
    std::string PartGroupId;
    std::int32_t MasteryLevel = 0;
    std::int32_t MasteryLevelIncrease = 0;
    float AppliedExperience = 0.0f;
    std::pair<float, float> MasteryProgress{0.0f, 0.0f};
    bool IsMaxedOut = false;

    friend bool operator==(const CombatMasteryPartUpgradeData&,
                           const CombatMasteryPartUpgradeData&) = default;
};

}  // namespace game
