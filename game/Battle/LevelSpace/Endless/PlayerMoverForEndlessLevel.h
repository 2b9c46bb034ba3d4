#pragma once

#include "engine/scene/Ref.h"
#include "game/Battle/LevelSpace/Procedural/LevelMover.h"
#include "game/Battle/Player/DefaultPlayerMover.h"

namespace game {

// The mover of an endless scrolling level: without a target the player faces against the direction in
// which the level scrolls.
class PlayerMoverForEndlessLevel final : public DefaultPlayerMover {
public:
    PlayerMoverForEndlessLevel(engine::RigidBody& rigidbody, IAnimatorWithMove* animatorWithMove,
                               UnitParameters& parameters, BattleGlobals& battleGlobals, Unit& player,
                               float tiltAngle, float tiltSpeedModifier, LevelMover& levelMover);

protected:
    // The body's own rotation once the level mover is gone (or scrolls nowhere).
    engine::Quaternion GetRotationWhenNoTarget() override;

private:
    engine::Ref<LevelMover> _levelMover;
};

}  // namespace game
