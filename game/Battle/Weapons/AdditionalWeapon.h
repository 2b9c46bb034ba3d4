#pragma once

namespace game {

// A marker type of the weapons' family; it holds nothing.
class AdditionalWeapon {};

}  // namespace game
