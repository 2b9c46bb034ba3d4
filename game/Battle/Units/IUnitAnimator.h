#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "game/Battle/Units/HealthFeedback.h"
#include "game/Battle/Units/UnitAnimationInterfaces.h"
#include "game/Utils/Event.h"

namespace engine {
class MaterialPropertyBlock;
}

namespace game {

// The animator of a unit as the logic drives it: attacks, hits, death, movement and dance.
class IUnitAnimator : public engine::Component,
                      public IAnimatorForAttack,
                      public IAnimatorForHealth,
                      public IAnimatorWithMove {
public:
    // Raised by the death clip's event.
    Event<> OnDeathAnimationEventInvoked;

    Event<>::HandlerId AddDeathAnimationHandler(Event<>::Handler handler) override {
        return OnDeathAnimationEventInvoked.Add(std::move(handler));
    }
    void RemoveDeathAnimationHandler(Event<>::HandlerId id) override {
        OnDeathAnimationEventInvoked.Remove(id);
    }
    // The instanced kinds draw through a shared block; the others ignore it.
    virtual void InjectPropertyBlock(engine::MaterialPropertyBlock& block) { (void)block; }
    virtual float AttackSpeed() const = 0;
    virtual void SetAttackSpeed(float speed) = 0;
    virtual float MoveSpeed() const = 0;
    virtual void SetMoveSpeed(float speed) = 0;
    // Ends at once in the base.
    virtual engine::Task<void> PlayDanceAnimation(bool dance);
    engine::Task<void> AttackFinished() override;
};

}  // namespace game
