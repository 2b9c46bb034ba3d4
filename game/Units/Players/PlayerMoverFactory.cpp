/*
 * Builds the mover from the caller's objects and hands over its ownership.
 */
#include "game/Units/Players/PlayerMoverFactory.h"

#include "game/Units/Players/DefaultPlayerMover.h"

namespace game {

std::unique_ptr<DefaultPlayerMover> PlayerMoverFactory::Create(Unit& player, engine::RigidBody& rigidbody,
                                                               IAnimatorWithMove* animatorWithMove,
                                                               BattleGlobals& globals,
                                                               UnitParameters& unitParameters,
                                                               float tiltAngle, float tiltSpeedModifier) {
    // The constructor wants another order than Create, with the parameters before the globals and
    // the player after them. The two tilt values are both floats, so swapping them would still
    // compile.
    return std::make_unique<DefaultPlayerMover>(rigidbody, animatorWithMove, unitParameters, globals, player,
                                                tiltAngle, tiltSpeedModifier);
}

}  // namespace game
