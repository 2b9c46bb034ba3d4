#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// The family of a chest: its widget, its title and its analytics.
enum class ChestType : std::int32_t {
    Common = 0,
    Super = 1,
    Mega = 2,
    CommonExp = 3,
    SuperExp = 4,
    MegaExp = 5
};
ENGINE_ENUM_NAMES(ChestType, Common, Super, Mega, CommonExp, SuperExp, MegaExp)

}  // namespace game
