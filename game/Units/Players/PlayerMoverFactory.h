/*
 * Offers one static function that makes a mover, so callers need no factory object.
 */
#pragma once

#include <memory>

namespace engine {
class RigidBody;
}

namespace game {

class BattleGlobals;
// Enough to name the return type, but code that destroys the returned pointer needs the full class
// definition.
class DefaultPlayerMover;
class IAnimatorWithMove;
class Unit;
class UnitParameters;

// Makes the battle player's mover.
class PlayerMoverFactory {
public:
    static std::unique_ptr<DefaultPlayerMover> Create(Unit& player, engine::RigidBody& rigidbody,
                                                      IAnimatorWithMove* animatorWithMove,
                                                      BattleGlobals& globals, UnitParameters& unitParameters,
                                                      float tiltAngle, float tiltSpeedModifier);
};

}  // namespace game
