/*
 * Turns an idle player to face against the level's scrolling. The rest of the movement stays with
 * DefaultPlayerMover, whose own answer is used when there is no usable scroll direction.
 */
#include "game/Battle/LevelSpace/Endless/PlayerMoverForEndlessLevel.h"

#include "engine/math/Quaternions.h"

namespace game {

PlayerMoverForEndlessLevel::PlayerMoverForEndlessLevel(engine::RigidBody& rigidbody,
                                                       IAnimatorWithMove* animatorWithMove,
                                                       UnitParameters& parameters,
                                                       BattleGlobals& battleGlobals, Unit& player,
                                                       float tiltAngle, float tiltSpeedModifier,
                                                       LevelMover& levelMover)
    : DefaultPlayerMover(rigidbody, animatorWithMove, parameters, battleGlobals, player, tiltAngle,
                         tiltSpeedModifier),
      _levelMover(&levelMover) {}

engine::Quaternion PlayerMoverForEndlessLevel::GetRotationWhenNoTarget() {
    // The reference is looked up on each call, since the level mover can be gone before this mover
    // is.
    const LevelMover* mover = _levelMover.Get();
    if (!mover) return DefaultPlayerMover::GetRotationWhenNoTarget();
    // The direction is not normalised. The check below compares its squared length, so anything
    // shorter than 0.00001 counts as standing still.
    const engine::Vector3 direction = mover->LevelMoveDirection();
    // A level that scrolls nowhere gives no facing.
    if (glm::dot(direction, direction) < 1e-10f) return DefaultPlayerMover::GetRotationWhenNoTarget();
    // With the level scrolling along (0, 0, -1), the player looks along (0, 0, 1).
    return engine::LookRotation(-direction);
}

}  // namespace game
