/*
 * Fires the attack trigger and completes both tasks without suspending, so neither waits for the
 * animation to play; without an animator, PlayAttackAnimation still returns true.
 */
#include "game/Battle/Weapons/WeaponAnimator.h"

#include "engine/animation/Animator.h"

namespace game {

std::int32_t WeaponAnimator::AttackTrigger() {
    static const std::int32_t trigger = engine::Animator::StringToHash("attack");
    return trigger;
}

engine::Task<bool> WeaponAnimator::PlayAttackAnimation() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(AttackTrigger());
    co_return true;
}

engine::Task<void> WeaponAnimator::AttackFinished() {
    co_return;
}

}  // namespace game
