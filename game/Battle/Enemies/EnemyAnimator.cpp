/*
 * Turns gameplay requests into parameters of a skeletal animator and turns clip events back into
 * results that gameplay can await. An attack sets a trigger, then polls each frame for a flag that
 * the clip's attack event raises. Attack waits share one cancellation source, which a dance
 * cancels and replaces a frame later and which also ends with the object. Awake has to run first,
 * since it finds the animator, makes that source and notes which speed parameters exist.
 */
#include "game/Battle/Enemies/EnemyAnimator.h"

#include "engine/animation/AnimationEventRegistry.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/core/Time.h"

// Makes the two handlers callable from events placed in animation clips.
ENGINE_REGISTER_ANIMATION_EVENT(game::EnemyAnimator, AnimationEventDied);
ENGINE_REGISTER_ANIMATION_EVENT(game::EnemyAnimator, AnimationEventAttack);

namespace game {
namespace {

const std::int32_t MoveSpeedMult = engine::Animator::StringToHash("move_speed_mult");
const std::int32_t AttackSpeedMult = engine::Animator::StringToHash("attack_speed_mult");
const std::int32_t DanceHash = engine::Animator::StringToHash("is_dancing");

}  // namespace

// An animator that is already assigned wins over the one on the object. The controller found here
// is kept as the default that SetOverrideController goes back to.
void EnemyAnimator::Awake() {
    engine::Animator* animator = _animator.Get();
    if (!animator) animator = GetComponent<engine::Animator>();
    _animator = animator;
    NewCancellation();
    if (!animator) return;
    _defaultAnimator = animator->RuntimeAnimatorController();
    // The speed multipliers are optional in a controller, so their presence is noted once and the
    // speed getters and setters rely on these flags.
    for (const engine::AnimatorControllerParameter& parameter : animator->Parameters()) {
        if (parameter.nameHash == MoveSpeedMult) _hasMoveSpeedMult = true;
        if (parameter.nameHash == AttackSpeedMult) _hasAttackSpeedMult = true;
    }
}

void EnemyAnimator::OnDestroy() {
    if (_cts) _cts->Cancel();
}

// The new source is linked to the object's destruction, so one token covers both a dance and the
// object's end. On a destroyed object the old source stays.
void EnemyAnimator::NewCancellation() {
    const engine::CancellationToken destroyed = DestroyCancellationToken();
    if (destroyed.IsCancellationRequested()) return;
    _cts = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({destroyed}));
}

// Gives true when the hit should land and false when the attack was broken off.
engine::Task<bool> EnemyAnimator::PlayAttackAnimation() {
    // Read before each step: once the object is gone nothing of it may be touched.
    const engine::CancellationToken destroyed = DestroyCancellationToken();
    // The source of this attack's start: a dance cancels it even after a new one replaced it.
    const engine::CancellationToken token = _cts ? _cts->Token() : destroyed;
    // Cleared before the trigger, or an event left over from an earlier clip would count as this
    // attack's hit.
    _attackPlayed = false;
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(_attackAnimationKey);
    // Without a clip to wait for, the attack counts at once.
    if (!_attackWaitsForClip) co_return !destroyed.IsCancellationRequested();
    _time = 0;
    bool result = false;
    for (;;) {
        if (_attackPlayed) {
            result = true;
            break;
        }
        // Reaching the fallback time counts as a hit, so a clip without the event cannot stall the
        // attack. Cancellation before that time gives false.
        if (token.IsCancellationRequested() || _time >= AttackFallbackTime) {
            result = _attackPlayed || _time >= AttackFallbackTime;
            break;
        }
        // Cancellation ends the wait without throwing, and the loop's next pass decides the
        // result. Destruction is checked first because _time is a member.
        co_await engine::NextFrame(token).SuppressCancellationThrow();
        if (destroyed.IsCancellationRequested()) co_return false;
        _time += static_cast<float>(engine::Time::DeltaTime());
    }
    _attackPlayed = false;
    co_return result;
}

// Waits until the state on layer 0 has played through once: a normalized time of 0.5 waits on,
// 1.02 ends. A dance or destruction also ends the wait.
engine::Task<void> EnemyAnimator::AttackFinished() {
    const engine::CancellationToken destroyed = DestroyCancellationToken();
    const engine::CancellationToken token = _cts ? _cts->Token() : destroyed;
    for (;;) {
        engine::Animator* animator = _animator.Get();
        if (!animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime > 1) co_return;
        const bool running = co_await engine::NextFrame(token).SuppressCancellationThrow();
        if (!running || destroyed.IsCancellationRequested()) co_return;
    }
}

// Stopping a dance just clears the flag; starting one also breaks off running attack waits.
engine::Task<void> EnemyAnimator::PlayDanceAnimation(bool dance) {
    const engine::CancellationToken destroyed = DestroyCancellationToken();
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(DanceHash, dance);
    if (!dance) co_return;
    if (_cts) _cts->Cancel();
    // Waits on the destruction token, as the shared one has just been cancelled. Until the new
    // source is made, an attack that waits for its clip gives false.
    const bool running = co_await engine::NextFrame(destroyed).SuppressCancellationThrow();
    if (!running) co_return;
    NewCancellation();
}

void EnemyAnimator::PlayHitAnimation() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(_hitAnimationKey);
}

// The death flag is a bool and holds until ClearDeath, unlike the hit's trigger. The overrider
// gets the source first, before the animator can react to the flag.
void EnemyAnimator::PlayDeathAnimation(std::string_view source) {
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    if (_animationOverrider) _animationOverrider->SetAnim(source);
    animator->SetBool(_deadAnimationKey, true);
}

void EnemyAnimator::ClearDeath() {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(_deadAnimationKey, false);
}

// Later calls link the config again but keep the first overrider.
void EnemyAnimator::LinkOverrideConfig(IDefinitionsProvider& definitions) {
    _overrideConfig.Link(definitions, GetObject().Name(), "_overrideConfig");
    engine::Animator* animator = _animator.Get();
    // An animator without a controller has no clips to replace.
    if (_animationOverrider || !_overrideConfig || !animator || !animator->RuntimeAnimatorController())
        return;
    _animationOverrider = std::make_unique<EnemyAnimationOverrider>(
        *animator, animator->RuntimeAnimatorController(), *_overrideConfig.Get());
}

void EnemyAnimator::PlayMoveAnimation(bool isMoved, bool) {
    PlayMoveAnimationFlexible(isMoved ? 1.0f : 0.0f);
}

void EnemyAnimator::PlayMoveAnimationFlexible(float value) {
    if (engine::Animator* animator = _animator.Get()) animator->SetFloat(_moveAnimationKey, value);
}

// The speed is relative to the base movement speed: 3 over a base of 2 plays at 1.5. A base of
// zero leaves the animator unchanged, avoiding the division.
void EnemyAnimator::SetAnimatorSpeed(float speed) {
    if (_baseMovementSpeed == 0) return;
    if (engine::Animator* animator = _animator.Get()) animator->SetSpeed(speed / _baseMovementSpeed);
}

// Zero also stands for a missing animator or parameter.
float EnemyAnimator::AttackSpeed() const {
    engine::Animator* animator = _animator.Get();
    return animator && _hasAttackSpeedMult ? animator->GetFloat(AttackSpeedMult) : 0.0f;
}

void EnemyAnimator::SetAttackSpeed(float speed) {
    engine::Animator* animator = _animator.Get();
    if (animator && _hasAttackSpeedMult) animator->SetFloat(AttackSpeedMult, speed);
}

float EnemyAnimator::MoveSpeed() const {
    engine::Animator* animator = _animator.Get();
    return animator && _hasMoveSpeedMult ? animator->GetFloat(MoveSpeedMult) : 0.0f;
}

void EnemyAnimator::SetMoveSpeed(float speed) {
    engine::Animator* animator = _animator.Get();
    if (animator && _hasMoveSpeedMult) animator->SetFloat(MoveSpeedMult, speed);
}

// Null brings back the default controller from Awake. A controller already in use is not set
// again.
void EnemyAnimator::SetOverrideController(engine::RuntimeAnimatorControllerPtr controller) {
    engine::Animator* animator = _animator.Get();
    if (!animator || controller == animator->RuntimeAnimatorController()) return;
    animator->SetRuntimeAnimatorController(controller ? controller : _defaultAnimator);
}

void EnemyAnimator::AnimationEventDied() {
    OnDeathAnimationEventInvoked.Invoke();
}

// Just raises the flag; PlayAttackAnimation sees it on its next pass.
void EnemyAnimator::AnimationEventAttack() {
    _attackPlayed = true;
}

}  // namespace game
