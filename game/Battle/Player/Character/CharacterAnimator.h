#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Units/HealthFeedback.h"
#include "game/Battle/Units/UnitAnimationInterfaces.h"
#include "game/Utils/Event.h"

namespace game {

class ChairView;
class Unit;

// Drives the seated character's animator: attack readiness, shots, turning, moving, death and revive;
// the death pose also plays on the chair.
class CharacterAnimator : public engine::Component,
                          public IAnimatorForAttack,
                          public IAnimatorForHealth,
                          public IAnimatorWithMove {
public:
    static constexpr std::string_view TypeName = "CharacterAnimator";
    static constexpr std::string_view isAttackState = "is_attack_state";
    static constexpr std::string_view moveSpeed = "move_speed";
    static constexpr std::string_view isBackMove = "is_back_move";
    static constexpr std::string_view canShoot = "can_shoot";
    static constexpr std::string_view isReloadState = "is_reload_state";
    static constexpr std::string_view isDead = "is_dead";
    static constexpr std::string_view rotationState = "rotation_state";

    // "is_attack_state": the enemy exists and is alive.
    void PlayAttackReadyAnimation(const Unit* enemy);
    void PlayBackAnimation(bool isBack);
    void PlayReloadAnimation(bool isReload);
    void Revive();
    void PlayTurnLeftAnimation();
    void PlayTurnRightAnimation();
    void StopTurnAnimation();
    // Animation events of the character's clips.
    void Attack() { OnAttackAnimationEventInvoked.Invoke(); }
    void AnimationEventDied() { OnDeathAnimationEventInvoked.Invoke(); }
    // A null view is ignored.
    void SetupChairView(ChairView* chairView);
    // Null: the animator's controller from before the first override.
    void SetOverrideAnimatorController(engine::RuntimeAnimatorControllerPtr controller);
    // Drives `newAnimator` from now on, with the chosen controller when one was set.
    void OverrideAnimator(engine::Animator* newAnimator);
    engine::Animator* GetAnimator() const { return _animator.Get(); }

    engine::Task<bool> PlayAttackAnimation() override;
    engine::Task<void> AttackFinished() override;
    Event<>::HandlerId AddDeathAnimationHandler(Event<>::Handler handler) override;
    void RemoveDeathAnimationHandler(Event<>::HandlerId id) override;
    void PlayHitAnimation() override {}
    void PlayDeathAnimation(std::string_view source) override;
    void PlayMoveAnimation(bool isMoved, bool isBack) override;

    void Start() override;

    Event<> OnAttackAnimationEventInvoked;
    Event<> OnDeathAnimationEventInvoked;

    template <class V>
    void Visit(V& v) {
        v("_chairRoot", _chairRoot);
        v("_animator", _animator);
    }

private:
    engine::Ref<engine::Transform> _chairRoot;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<ChairView> _chairView;
    engine::RuntimeAnimatorControllerPtr _defaultController;
    engine::RuntimeAnimatorControllerPtr _currentController;
    bool _defaultKnown = false;
};

}  // namespace game
