#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// Names of the talent trees.
struct TreeAbilities {
    // The talent trees; All stands for any of them.
    enum class TreeType : std::int32_t { All = 0, Attack = 1, Survive = 2 };
};
ENGINE_ENUM_NAMES(TreeAbilities::TreeType, All, Attack, Survive)

}  // namespace game
