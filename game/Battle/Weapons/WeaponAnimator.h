#pragma once

#include <cstdint>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Units/UnitAnimationInterfaces.h"

namespace engine {
class Animator;
}

namespace game {

// A weapon's own attack animation: sets the "attack" trigger and lets the weapon attack at once. A
// weapon object that has one uses it instead of its carrier's animator.
class WeaponAnimator : public engine::Component, public IAnimatorForAttack {
public:
    static constexpr std::string_view TypeName = "WeaponAnimator";
    static std::int32_t AttackTrigger();

    engine::Ref<engine::Animator> _animator;

    engine::Task<bool> PlayAttackAnimation() override;
    engine::Task<void> AttackFinished() override;

    template <class V>
    void Visit(V& v) {
        v("_animator", _animator);
    }
};

}  // namespace game
