#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

class FadeoutParticle;
class ObjectPool;

// A battle pet's attack effects: one regular and one special instance under a holder, one of them current.
class PetEffectsContainer : public engine::Component, public engine::Injectable<PetEffectsContainer> {
public:
    static constexpr std::string_view TypeName = "PetEffectsContainer";

    engine::Ref<engine::Transform> _holder;
    engine::Ref<FadeoutParticle> _regularAttackParticle;
    engine::Ref<FadeoutParticle> _specialAttackParticle;

    // Takes one instance of each template under the holder; the regular one is current.
    void Inject(ObjectPool& pool);
    // Stops the current effect (fading, not awaited) when it is active, then plays the chosen one; a scale
    // other than zero becomes its local scale.
    void ActivateRegularAttack(const engine::Vector3& scale);
    void ActivateSpecialAttack(const engine::Vector3& scale);
    void StopCurrent();

    template <class V>
    void Visit(V& v) {
        v("_holder", _holder);
        v("_regularAttackParticle", _regularAttackParticle);
        v("_specialAttackParticle", _specialAttackParticle);
    }

private:
    void Activate(engine::Ref<FadeoutParticle>& chosen, const engine::Vector3& scale);

    engine::Ref<FadeoutParticle> _current;
    engine::Ref<FadeoutParticle> _regular;
    engine::Ref<FadeoutParticle> _special;
};

}  // namespace game
