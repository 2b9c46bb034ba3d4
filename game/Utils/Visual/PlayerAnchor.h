#pragma once

namespace engine {
class Transform;
}

namespace game {

// Marks the player character's object for the scene helpers of the utilities (ShowWhenPlayerNear),
// which know no unit class: the player's battle component (PlayerCore) implements it.
class PlayerAnchor {
public:
    virtual ~PlayerAnchor() = default;
    // Where the player character stands.
    virtual engine::Transform& AnchorTransform() = 0;
};

}  // namespace game
