#pragma once

#include "engine/serialization/EnumNames.h"

namespace game {

// The views of the meta scene that frame the player: the inventory, the home screen and the
// collaboration window's render texture.
enum class PlayerInventoryView { Inventory = 0, Main = 1, CollabMode = 2 };

ENGINE_ENUM_NAMES(PlayerInventoryView, Inventory, Main, CollabMode)

}  // namespace game
