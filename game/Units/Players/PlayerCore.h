#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace game {

// The player character's component in a battle scene; each battle scene has one active instance.
// Props that appear near the player find it by this type and read its transform.
class PlayerCore : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PlayerCore";
};

}  // namespace game
