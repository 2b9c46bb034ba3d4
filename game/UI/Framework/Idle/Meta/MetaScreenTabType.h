/*
 * Numbers the kinds of meta screen tab; MetaScreen refuses None and Events as tabs in its
 * template.
 */
#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

enum class MetaScreenTabType : std::int32_t {
    None = 0,
    Shop = 1,
    Inventory = 2,
    Main = 3,
    Modes = 4,
    Events = 5,
    Gym = 6
};
ENGINE_ENUM_NAMES(MetaScreenTabType, None, Shop, Inventory, Main, Modes, Events, Gym)

}  // namespace game
