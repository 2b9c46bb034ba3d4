/*
 * Runs one flight after another on the same object. StartFlyTowards ties the particles to the
 * attractor and starts Watchdog, and the first arrival starts StopWhenEmpty; whichever of these
 * two waits is done first calls Stop. Both remember _flight from their start and Stop raises it,
 * so a wait left over from an earlier flight cannot end a later one.
 */
#include "game/UI/Framework/ResourceFlyObject.h"

#include <algorithm>

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/scene/SceneObject.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

engine::ParticleSystem* ResourceFlyObject::System() const {
    engine::UiParticleEffect* effect = _effect.Get();
    return effect ? effect->System() : GetComponent<engine::ParticleSystem>();
}

double ResourceFlyObject::FlightLimit() const {
    double longest = 0;
    // The slowest system sets the limit: a start delay of 0.2 and a lifetime between 1 and 1.5
    // give 1.7, and with the margin 2.7 seconds. With no system at all the margin alone remains.
    for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>(true)) {
        const engine::MinMaxCurve& lifetime = system->Main().startLifetime;
        longest =
            std::max<double>(longest, system->Main().startDelay +
                                          (lifetime.twoConstants ? lifetime.constantMax : lifetime.constant));
    }
    return longest + FlightMargin;
}

void ResourceFlyObject::StartFlyTowards(engine::ParticleAttractor& attractor) {
    _attractor = &attractor;
    if (engine::ParticleSystem* system = System()) attractor.AddParticleSystem(*system);
    _attractedListener = attractor.OnAttracted().AddListener([this] { OnAttracted(); });
    Play();
    _stopped = false;
    // Stop leaves _waiting as it was, so without this reset a reused object could ignore the
    // arrivals of its new flight.
    _waiting = false;
    Watchdog(DestroyCancellationToken()).Forget();
}

void ResourceFlyObject::Play() {
    if (engine::UiParticleEffect* effect = _effect.Get()) {
        effect->Play();
    } else if (engine::ParticleSystem* system = System()) {
        system->Play();
    }
}

void ResourceFlyObject::OnAttracted() {
    // Every arrival would start a wait; one is enough to stop the flight.
    if (_stopped || _waiting) return;
    _waiting = true;
    StopWhenEmpty(DestroyCancellationToken()).Forget();
}

engine::Task<void> ResourceFlyObject::StopWhenEmpty(engine::CancellationToken token) {
    const int flight = _flight;
    for (;;) {
        engine::ParticleSystem* system = System();
        if (!system || system->ParticleCount() == 0 || !GetObject().ActiveInHierarchy()) break;
        const bool next = co_await engine::NextFrame(token).SuppressCancellationThrow();
        if (!next) co_return;
        // Watchdog may have stopped the flight during that frame, and a new one may already be
        // running.
        if (flight != _flight) co_return;
    }
    if (flight == _flight) Stop();
}

engine::Task<void> ResourceFlyObject::Watchdog(engine::CancellationToken token) {
    const int flight = _flight;
    const bool elapsed =
        co_await engine::Delay(FlightLimit(), engine::DelayType::Realtime, token).SuppressCancellationThrow();
    if (elapsed && flight == _flight && !_stopped) Stop();
}

void ResourceFlyObject::Stop() {
    if (_stopped) return;
    // Set before the steps below, so that a Stop called from within them returns at once.
    _stopped = true;
    ++_flight;
    if (engine::UiParticleEffect* effect = _effect.Get()) {
        effect->Stop(engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    } else if (engine::ParticleSystem* system = System()) {
        system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    // Read before _attractor is reset, because the pool is still handed it further down.
    engine::ParticleAttractor* attractor = _attractor.Get();
    if (attractor) {
        if (engine::ParticleSystem* system = System()) attractor->RemoveParticleSystem(*system);
    }
    _attractedListener.Dispose();
    _attractor.Reset();
    if (_objectPool) {
        _objectPool->Release(this);
        if (attractor) _objectPool->Release(attractor);
    }
    // Raised last, so listeners find the flight over and the releases done.
    _onFinished.Invoke();
}

}  // namespace game
