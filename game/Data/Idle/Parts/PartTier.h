/*
 * Numbers the part tiers in two separate runs, 0 to 6 and 101 to 105, so the value cannot serve as
 * a dense array index.
 */
#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

enum class PartTier : std::int32_t {
    Tier1 = 0,
    Tier2 = 1,
    Tier3 = 2,
    Tier4 = 3,
    Tier5 = 4,
    Tier6 = 5,
    Tier7 = 6,
    HardTier1 = 101,
    HardTier2 = 102,
    HardTier3 = 103,
    HardTier4 = 104,
    HardTier5 = 105,
};
ENGINE_ENUM_NAMES(PartTier, Tier1, Tier2, Tier3, Tier4, Tier5, Tier6, Tier7, HardTier1, HardTier2, HardTier3,
                  HardTier4, HardTier5)

}  // namespace game
