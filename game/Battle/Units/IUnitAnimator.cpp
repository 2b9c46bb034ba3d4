/*
 * Default dance and attack-end tasks do no work and finish without waiting.
 */
#include "game/Battle/Units/IUnitAnimator.h"

namespace game {

engine::Task<void> IUnitAnimator::PlayDanceAnimation(bool) {
    co_return;
}

engine::Task<void> IUnitAnimator::AttackFinished() {
    co_return;
}

}  // namespace game
