/*
 * Switches a pet between two pooled attack effects. Injection fills the regular and special slots;
 * both attack methods go through Activate, which starts fading the current effect, makes the
 * chosen one current and plays it.
 */
#include "game/Battle/VFX/PetEffectsContainer.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "game/Utils/FadeoutParticle.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {
namespace {

// Not awaited: a fade that a new activation cancels ends quietly.
engine::Task<void> StopQuietly(FadeoutParticle& effect) {
    try {
        co_await effect.Stop();
    } catch (const engine::OperationCanceledException&) {
    }
}

}  // namespace

void PetEffectsContainer::Inject(ObjectPool& pool) {
    engine::Transform* holder = _holder.Get();
    if (FadeoutParticle* regular = _regularAttackParticle.Get()) _regular = &pool.Get(regular, holder);
    if (FadeoutParticle* special = _specialAttackParticle.Get()) _special = &pool.Get(special, holder);
    _current = _regular;
}

void PetEffectsContainer::Activate(engine::Ref<FadeoutParticle>& chosen, const engine::Vector3& scale) {
    // The chosen effect may be the current one: its fade then starts first and the activation
    // follows on the same instance.
    if (FadeoutParticle* current = _current.Get(); current && current->GetObject().ActiveSelf()) {
        StopQuietly(*current).Forget();
    }
    // Set even when the chosen slot is empty, so that a later StopCurrent does not stop the
    // previous effect again.
    _current = chosen;
    FadeoutParticle* effect = _current.Get();
    if (!effect) return;
    effect->Activate();
    // A zero vector stands for no scale given, so none is set here.
    if (scale != engine::Vector3(0)) effect->GetTransform().SetLocalScale(scale);
}

void PetEffectsContainer::ActivateRegularAttack(const engine::Vector3& scale) {
    Activate(_regular, scale);
}

void PetEffectsContainer::ActivateSpecialAttack(const engine::Vector3& scale) {
    Activate(_special, scale);
}

void PetEffectsContainer::StopCurrent() {
    if (FadeoutParticle* current = _current.Get()) StopQuietly(*current).Forget();
}

}  // namespace game
