#pragma once

#include <string_view>

#include "game/Utils/Visual/PlayerAnchor.h"

namespace game {

// The player character's component in a battle scene; each battle scene has one active instance.
// Props that appear near the player find it by its base PlayerAnchor and read its transform.
class PlayerCore : public PlayerAnchor {
public:
    static constexpr std::string_view TypeName = "PlayerCore";
};

}  // namespace game
