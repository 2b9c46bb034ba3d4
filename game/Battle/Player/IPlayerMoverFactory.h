#pragma once

#include <memory>

namespace engine {
class RigidBody;
}

namespace game {

class BattleGlobals;
class DefaultPlayerMover;
class IAnimatorWithMove;
class Unit;
class UnitParameters;

// Makes the battle player's mover where the battle's level decides its kind (PlayerMoverFactory); without
// one the player takes the default mover.
class IPlayerMoverFactory {
public:
    virtual ~IPlayerMoverFactory() = default;
    virtual std::unique_ptr<DefaultPlayerMover> CreateMover(Unit& player, engine::RigidBody& rigidbody,
                                                            IAnimatorWithMove* animatorWithMove,
                                                            BattleGlobals& globals,
                                                            UnitParameters& unitParameters, float tiltAngle,
                                                            float tiltSpeedModifier) = 0;
};

}  // namespace game
