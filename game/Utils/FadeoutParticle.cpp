/*
 * Plays a particle system and ends it through a cancellable delay between stopping the emission
 * and switching the object off. Activate and Dispose cancel that delay through the shared
 * cancellation source.
 */
#include "game/Utils/FadeoutParticle.h"

#include "engine/async/Delay.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"

namespace game {

void FadeoutParticle::OnEnable() {
    TryPlay();
}

void FadeoutParticle::OnDestroy() {
    Dispose();
}

void FadeoutParticle::Activate() {
    if (_isStopping) {
        // Cancelling ends the waiting Stop before it can switch the object off. That Stop then
        // never clears the flag itself, so it is cleared here; the source is dropped because a
        // cancelled one cannot be used again.
        if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
        _cancellationTokenSource.reset();
        _isStopping = false;
    }
    EnsureCancellationSource();
    GetObject().SetActive(true);
    // An emitter that starts by itself was started by the activation only if its object was off;
    // one stopped by the fade just cancelled needs playing again.
    engine::ParticleSystem& emitter = Emitter();
    if (!emitter.IsEmitting()) emitter.Play();
}

engine::Task<void> FadeoutParticle::Stop() {
    _isStopping = true;
    EnsureCancellationSource();
    Emitter().Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    const engine::Ref<FadeoutParticle> self(this);
    // The token is taken before the wait, since Activate or Dispose may release the source
    // meanwhile.
    const engine::CancellationToken token = _cancellationTokenSource->Token();
    co_await engine::Delay(_fadeOutTime, engine::DelayType::Scaled, token);
    if (!self) co_return;
    GetObject().SetActive(false);
    _isStopping = false;
}

void FadeoutParticle::Dispose() {
    if (!_cancellationTokenSource) return;
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource.reset();
}

engine::ParticleSystem& FadeoutParticle::Emitter() {
    if (!_particleSystem) _particleSystem = GetComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* emitter = _particleSystem.Get()) return *emitter;
    throw engine::InvalidOperationException("FadeoutParticle on '" + Name() +
                                            "' has no ParticleSystem on its object");
}

void FadeoutParticle::TryPlay() {
    engine::ParticleSystem& emitter = Emitter();
    // An emitter with playOnAwake starts by itself and needs no call here.
    if (!emitter.Main().playOnAwake) emitter.Play();
}

void FadeoutParticle::EnsureCancellationSource() {
    if (_cancellationTokenSource) return;
    // Linked to the object's destruction token, so either a cancel here or the object's end stops
    // the delay.
    _cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({GetObject().DestroyCancellationToken()}));
}

}  // namespace game
