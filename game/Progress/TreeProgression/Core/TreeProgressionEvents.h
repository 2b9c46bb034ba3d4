#pragma once

#include <cstdint>

#include "game/Data/TreeProgression/TreeAbilities.h"

namespace game {

// Messages of the talent trees, published on the message broker. Plain records: their fields come with the
// code that publishes them.
// Abilities of a talent tree were upgraded, UpgradedTimes levels at once.
struct TreeAbilityUpgraded {
    TreeAbilities::TreeType TreeType = TreeAbilities::TreeType::All;
    std::int32_t UpgradedTimes = 1;
};

}  // namespace game
