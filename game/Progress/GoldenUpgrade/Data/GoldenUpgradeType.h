#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The golden upgrade stats (0 to 3 are stat indices); TotalLevel names the golden level-up.
enum class GoldenUpgradeType : std::int32_t { Damage = 0, Health = 1, Coins = 2, Exp = 3, TotalLevel = 4 };
ENGINE_ENUM_NAMES(GoldenUpgradeType, Damage, Health, Coins, Exp, TotalLevel)

}  // namespace game
