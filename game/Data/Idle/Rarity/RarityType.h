/*
 * Numbers the rarities from lowest to highest without gaps, which loops, comparisons and list
 * indexes elsewhere rely on.
 */
#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

enum class RarityType : std::int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Ultimate = 5
};
ENGINE_ENUM_NAMES(RarityType, Common, Uncommon, Rare, Epic, Legendary, Ultimate)

}  // namespace game
