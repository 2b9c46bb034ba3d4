#pragma once

#include <memory>

namespace engine {
class RigidBody;
}

namespace game {

class BattleGlobals;
class DefaultPlayerMover;
class IAnimatorWithMove;
class Level;
class Unit;
class UnitParameters;

// Makes the battle player's mover: the endless level's kind when `level` is an endless scrolling level
// with a level mover, else the default one.
class PlayerMoverFactory {
public:
    static std::unique_ptr<DefaultPlayerMover> Create(Unit& player, engine::RigidBody& rigidbody,
                                                      IAnimatorWithMove* animatorWithMove,
                                                      BattleGlobals& globals, UnitParameters& unitParameters,
                                                      float tiltAngle, float tiltSpeedModifier, Level* level);
};

}  // namespace game
