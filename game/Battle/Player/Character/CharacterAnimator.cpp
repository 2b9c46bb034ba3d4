/*
 * Turns calls about attack, movement, turning and death into parameters of the character's
 * animator, and plays death on the chair as well. Start looks up the chair view, while
 * SetupChairView can supply one directly. The chosen controller is remembered, so that
 * OverrideAnimator can carry it over to a new body's animator. Without an animator the play
 * methods leave the character's pose alone.
 */
#include "game/Battle/Player/Character/CharacterAnimator.h"

#include "engine/scene/SceneObject.h"
#include "game/Battle/Player/ChairView.h"
#include "game/Battle/Units/Unit.h"

namespace game {

void CharacterAnimator::PlayAttackReadyAnimation(const Unit* enemy) {
    if (engine::Animator* animator = _animator.Get())
        animator->SetBool(isAttackState, enemy && enemy->IsAlive());
}

void CharacterAnimator::PlayMoveAnimation(bool isMoved, bool isBack) {
    engine::Animator* animator = _animator.Get();
    // On an inactive object both parameters keep their last values.
    if (!animator || !animator->GetObject().ActiveInHierarchy()) return;
    animator->SetFloat(moveSpeed, isMoved ? 1.0f : 0.0f);
    animator->SetBool(isBackMove, isBack);
}

void CharacterAnimator::PlayBackAnimation(bool isBack) {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(isBackMove, isBack);
}

// Completes at once with true, without waiting for the clip and even when there is no animator.
engine::Task<bool> CharacterAnimator::PlayAttackAnimation() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(canShoot);
    co_return true;
}

engine::Task<void> CharacterAnimator::AttackFinished() {
    co_return;
}

void CharacterAnimator::PlayReloadAnimation(bool isReload) {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(isReloadState, isReload);
}

Event<>::HandlerId CharacterAnimator::AddDeathAnimationHandler(Event<>::Handler handler) {
    return OnDeathAnimationEventInvoked.Add(std::move(handler));
}

void CharacterAnimator::RemoveDeathAnimationHandler(Event<>::HandlerId id) {
    OnDeathAnimationEventInvoked.Remove(id);
}

void CharacterAnimator::PlayDeathAnimation(std::string_view) {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(isDead, true);
    if (ChairView* chair = _chairView.Get()) chair->PlayDeath();
}

// Puts the animator's object back at its local origin and stops root motion before clearing the
// death flag, so that movement from the death clip does not remain.
void CharacterAnimator::Revive() {
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    animator->GetTransform().SetLocalPosition(engine::Vector3(0, 0, 0));
    animator->SetApplyRootMotion(false);
    animator->SetBool(isDead, false);
}

// The rotation state is 1 for left, 2 for right and 0 for no turn.
void CharacterAnimator::PlayTurnLeftAnimation() {
    if (engine::Animator* animator = _animator.Get()) animator->SetInteger(rotationState, 1);
}

void CharacterAnimator::PlayTurnRightAnimation() {
    if (engine::Animator* animator = _animator.Get()) animator->SetInteger(rotationState, 2);
}

void CharacterAnimator::StopTurnAnimation() {
    if (engine::Animator* animator = _animator.Get()) animator->SetInteger(rotationState, 0);
}

void CharacterAnimator::SetupChairView(ChairView* chairView) {
    if (chairView) _chairView = chairView;
}

void CharacterAnimator::SetOverrideAnimatorController(engine::RuntimeAnimatorControllerPtr controller) {
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    if (!_defaultKnown) {
        // Taken once, before the first override; reading it on a later call would mistake an
        // override for the default. With default D, a call with A sets A, and a later null call
        // brings D back.
        _defaultController = animator->RuntimeAnimatorController();
        _defaultKnown = true;
    }
    const engine::RuntimeAnimatorControllerPtr chosen = controller ? controller : _defaultController;
    if (animator->RuntimeAnimatorController() != chosen) {
        _currentController = chosen;
        animator->SetRuntimeAnimatorController(chosen);
    }
}

void CharacterAnimator::OverrideAnimator(engine::Animator* newAnimator) {
    _animator = newAnimator;
    if (newAnimator && _currentController) newAnimator->SetRuntimeAnimatorController(_currentController);
}

void CharacterAnimator::Start() {
    engine::Transform* root = _chairRoot.Get();
    if (!root) return;
    // A view found here replaces one set earlier; when none is found, the earlier one stays.
    if (ChairView* view = root->GetObject().GetComponentInChildren<ChairView>(true)) _chairView = view;
}

}  // namespace game
