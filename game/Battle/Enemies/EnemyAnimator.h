#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/CancellationToken.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Enemies/AnimationOverrideConfig.h"
#include "game/Battle/Enemies/AnimatorOverrider.h"
#include "game/Battle/Units/IUnitAnimator.h"
#include "game/Core/App/Definitions/DefinitionReference.h"

namespace game {

// An enemy's animator: triggers and parameters of its controller by configured keys, attack waits that
// end with the attack clip's event (or after a fallback time), the dance that ends them, and a playback
// speed that follows the enemy's move speed.
class EnemyAnimator : public IUnitAnimator {
public:
    static constexpr std::string_view TypeName = "EnemyAnimator";
    // Seconds after which an attack whose clip has no event counts as played.
    static constexpr float AttackFallbackTime = 3;

    // Ends true once the attack clip's event fired or the fallback time passed; false when a dance or the
    // object's end cancels it first. With `_attackWaitsForClip` off the clip is started and the call ends
    // true at once: the attack lands when the weapon's own timing says, the clip only shows it.
    engine::Task<bool> PlayAttackAnimation() override;
    // Waits until the current state has played past its end.
    engine::Task<void> AttackFinished() override;
    // Dancing ends every attack wait.
    engine::Task<void> PlayDanceAnimation(bool dance) override;
    void PlayHitAnimation() override;
    // `source` (the killing hit's source name) selects the death animation where an override config is
    // set.
    void PlayDeathAnimation(std::string_view source) override;
    void PlayMoveAnimation(bool isMoved, bool isBack) override;
    // Lifts the dead flag for a pooled unit's next life.
    void ClearDeath();
    void PlayMoveAnimationFlexible(float value);
    // The movement speed at which the animation plays at speed 1.
    void SetBaseSpeed(float speed) { _baseMovementSpeed = speed; }
    // Playback speed = speed / base speed; nothing with a base speed of 0.
    void SetAnimatorSpeed(float speed);
    bool HasAttackSpeedParam() const { return _hasAttackSpeedMult; }
    void SetAttackWaitsForClip(bool waits) { _attackWaitsForClip = waits; }
    float AttackSpeed() const override;
    void SetAttackSpeed(float speed) override;
    float MoveSpeed() const override;
    void SetMoveSpeed(float speed) override;
    // The controller, or the one found at creation when `controller` is null.
    void SetOverrideController(engine::RuntimeAnimatorControllerPtr controller);
    void PlayReloadAnimation(bool isReload) { (void)isReload; }
    engine::CancellationToken DestroyToken() const { return DestroyCancellationToken(); }

    // Links the override config and, once, builds its overrider over the animator's controller. Throws
    // InvalidOperationException naming the object and the field when the id names no such config.
    void LinkOverrideConfig(IDefinitionsProvider& definitions);
    // The override config's id, for animators made in code; taken at the next link.
    void SetOverrideConfig(std::string id) {
        _overrideConfig = DefinitionReference<AnimationOverrideConfig>(std::move(id));
    }
    const EnemyAnimationOverrider* AnimationOverrider() const { return _animationOverrider.get(); }

    // Clip events.
    void AnimationEventDied();
    void AnimationEventAttack();

    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_animator", _animator);
        v("_attackAnimationKey", _attackAnimationKey);
        v("_moveAnimationKey", _moveAnimationKey);
        v("_hitAnimationKey", _hitAnimationKey);
        v("_deadAnimationKey", _deadAnimationKey);
        v("_overrideConfig", _overrideConfig);
        v("_baseMovementSpeed", _baseMovementSpeed);
        v("_attackWaitsForClip", _attackWaitsForClip);
    }

private:
    void NewCancellation();

    engine::Ref<engine::Animator> _animator;
    std::string _attackAnimationKey = "attack";
    std::string _moveAnimationKey = "move";
    std::string _hitAnimationKey = "hit";
    std::string _deadAnimationKey = "dead";
    // Death animations by the killing weapon; none by default.
    DefinitionReference<AnimationOverrideConfig> _overrideConfig;
    std::unique_ptr<EnemyAnimationOverrider> _animationOverrider;
    std::unique_ptr<engine::CancellationTokenSource> _cts;
    bool _hasMoveSpeedMult = false;
    bool _hasAttackSpeedMult = false;
    engine::RuntimeAnimatorControllerPtr _defaultAnimator;
    float _baseMovementSpeed = 0;
    bool _attackWaitsForClip = true;
    bool _attackPlayed = false;
    float _time = 0;
};

}  // namespace game
