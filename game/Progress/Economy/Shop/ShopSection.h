#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The sections of the meta hub's shop window.
enum class ShopSection : std::int32_t {
    None = 0,
    FreeRewards = 1,
    Crystals = 2,
    Coins = 3,
    CPU = 4,
    Prisma = 5,
    Boxes = 6
};
ENGINE_ENUM_NAMES(ShopSection, None, FreeRewards, Crystals, Coins, CPU, Prisma, Boxes)

}  // namespace game
