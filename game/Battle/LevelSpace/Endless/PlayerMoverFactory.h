#pragma once

#include <memory>

#include "engine/di/TypeList.h"
#include "game/Battle/Player/IPlayerMoverFactory.h"

namespace game {

class Level;

// Makes the battle player's mover: the endless level's kind when the level is an endless scrolling level
// with a level mover, else the default one. One per battle scene, for the scene's level (none: default).
class PlayerMoverFactory final : public IPlayerMoverFactory {
public:
    using Dependencies = engine::TypeList<Level*>;
    explicit PlayerMoverFactory(Level* level) : _level(level) {}

    std::unique_ptr<DefaultPlayerMover> CreateMover(Unit& player, engine::RigidBody& rigidbody,
                                                    IAnimatorWithMove* animatorWithMove,
                                                    BattleGlobals& globals, UnitParameters& unitParameters,
                                                    float tiltAngle, float tiltSpeedModifier) override;

    // The same choice for `level`.
    static std::unique_ptr<DefaultPlayerMover> Create(Unit& player, engine::RigidBody& rigidbody,
                                                      IAnimatorWithMove* animatorWithMove,
                                                      BattleGlobals& globals, UnitParameters& unitParameters,
                                                      float tiltAngle, float tiltSpeedModifier, Level* level);

private:
    Level* _level;
};

}  // namespace game
