/*
 * Chooses the player's mover by the runtime type of the level. The injected factory passes its
 * stored level to the static Create, so both ways in share one rule, and callers get either kind
 * as an owned DefaultPlayerMover.
 */
#include "game/Battle/LevelSpace/Endless/PlayerMoverFactory.h"

#include "game/Battle/LevelSpace/Endless/EndlessScrollingLevel.h"
#include "game/Battle/LevelSpace/Endless/PlayerMoverForEndlessLevel.h"
#include "game/Battle/Player/DefaultPlayerMover.h"

namespace game {

std::unique_ptr<DefaultPlayerMover> PlayerMoverFactory::CreateMover(
    Unit& player, engine::RigidBody& rigidbody, IAnimatorWithMove* animatorWithMove, BattleGlobals& globals,
    UnitParameters& unitParameters, float tiltAngle, float tiltSpeedModifier) {
    return Create(player, rigidbody, animatorWithMove, globals, unitParameters, tiltAngle, tiltSpeedModifier,
                  _level);
}

std::unique_ptr<DefaultPlayerMover> PlayerMoverFactory::Create(
    Unit& player, engine::RigidBody& rigidbody, IAnimatorWithMove* animatorWithMove, BattleGlobals& globals,
    UnitParameters& unitParameters, float tiltAngle, float tiltSpeedModifier, Level* level) {
    // The cast gives null for a null level as well as for another kind of level, so both fall
    // through to the default mover.
    if (auto* endless = dynamic_cast<EndlessScrollingLevel*>(level)) {
        // The endless mover takes the level mover by reference, so an unset one also leads to the
        // default.
        if (LevelMover* levelMover = endless->LevelMover())
            return std::make_unique<PlayerMoverForEndlessLevel>(rigidbody, animatorWithMove, unitParameters,
                                                                globals, player, tiltAngle, tiltSpeedModifier,
                                                                *levelMover);
    }
    return std::make_unique<DefaultPlayerMover>(rigidbody, animatorWithMove, unitParameters, globals, player,
                                                tiltAngle, tiltSpeedModifier);
}

}  // namespace game
