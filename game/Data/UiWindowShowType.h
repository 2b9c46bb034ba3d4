#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// Where a pop-up the player did not ask for may open: over the home tab of the meta screen only, with no
// awaitable window shown, or over any screen.
enum class UiWindowShowType : std::int32_t {
    MainPage = 0,
    Anywhere = 1,
};
ENGINE_ENUM_NAMES(UiWindowShowType, MainPage, Anywhere)

}  // namespace game
