#pragma once

#include "engine/scene/Component.h"

namespace game {

// Marks the player character's object for the scene helpers of the utilities (ShowWhenPlayerNear),
// which know no unit class: the player's battle component (PlayerCore) is the one that derives from it.
class PlayerAnchor : public engine::Component {};

}  // namespace game
