/*
 * Counts down from enabling, then hides the visual, waits for the particle fade and finally
 * releases or destroys the object. Update starts this sequence as a detached task, and the
 * stopping flag keeps later frames from starting a second one while the fade runs.
 */
#include "game/Utils/FadeoutObject.h"

#include "engine/core/Time.h"
#include "game/Utils/RequiredReference.h"

namespace game {

void FadeoutObject::OnEnable() {
    _activeTime = _lifeTime;
    Required(_controlledVisual, "_controlledVisual", *this).SetActive(true);
    if (FadeoutParticle* particle = _fadeoutParticle.Get()) particle->Activate();
}

void FadeoutObject::Update() {
    _activeTime -= static_cast<float>(engine::Time::DeltaTime());
    if (_activeTime <= 0 && !_isStopping) StopRoutine(engine::Ref<FadeoutObject>(this)).Forget();
}

engine::Task<void> FadeoutObject::StopRoutine(engine::Ref<FadeoutObject> self) {
    self->_isStopping = true;
    Required(self->_controlledVisual, "_controlledVisual", *self).SetActive(false);
    if (FadeoutParticle* particle = self->_fadeoutParticle.Get()) {
        co_await particle->Stop();
        // The object may have been destroyed during the wait, so the handle is tested before any
        // member is touched.
        if (!self) co_return;
    }
    self->Finish();
}

void FadeoutObject::Finish() {
    // Cleared before the release, so that a reused copy can stop again.
    _isStopping = false;
    ObjectPool* pool = _pool.Get();
    if (!_usesPool || !pool) {
        engine::Destroy(GetObject());
    } else if (engine::Component* component = _returnToPoolAsComponent.Get()) {
        pool->Release(component);
    } else {
        pool->Release(&GetObject());
    }
}

}  // namespace game
