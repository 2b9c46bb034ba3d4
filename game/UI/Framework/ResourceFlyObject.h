#pragma once

#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiEvent.h"
#include "engine/vfx/ParticleAttractor.h"
#include "engine/vfx/ParticleSystem.h"
#include "engine/vfx/UiParticleEffect.h"

namespace game {

class ObjectPool;

// The pooled flying-resource effect: its particles fly to an attractor; once one has arrived and the
// system holds no particle any more the flight stops. A flight whose particles never arrive stops after
// the longest particle lifetime plus a second of real time. Stopping clears the particles, returns the
// effect and then the attractor to the pool and raises OnFinished, once per flight.
class ResourceFlyObject : public engine::Component, public engine::Injectable<ResourceFlyObject> {
public:
    static constexpr std::string_view TypeName = "ResourceFlyObject";
    // Added to the longest particle lifetime for the flight's time limit.
    static constexpr double FlightMargin = 1.0;

    engine::Ref<engine::UiParticleEffect> _effect;

    void Inject(ObjectPool* objectPool) { _objectPool = objectPool; }

    void StartFlyTowards(engine::ParticleAttractor& attractor);
    void Play();
    void Stop();

    engine::UiEvent<>& OnFinished() { return _onFinished; }
    bool Stopped() const { return _stopped; }
    // Seconds of real time a flight may take.
    double FlightLimit() const;

    template <class V>
    void Visit(V& v) {
        v("_effect", _effect);
    }

private:
    engine::ParticleSystem* System() const;
    void OnAttracted();
    engine::Task<void> StopWhenEmpty(engine::CancellationToken token);
    engine::Task<void> Watchdog(engine::CancellationToken token);

    ObjectPool* _objectPool = nullptr;
    engine::Ref<engine::ParticleAttractor> _attractor;
    engine::ListenerSubscription _attractedListener;
    engine::UiEvent<> _onFinished;
    bool _stopped = true;
    bool _waiting = false;
    int _flight = 0;
};

}  // namespace game
