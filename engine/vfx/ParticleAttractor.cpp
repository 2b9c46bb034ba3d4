/*
 * Works directly on the particle lists of the registered systems, in LateUpdate. It keeps no state
 * per particle: the age follows from the lifetimes that ParticleSystem::Simulate counts down, and
 * decides whether a particle is left alone, pulled or removed as arrived.
 */
#include "engine/vfx/ParticleAttractor.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/vfx/ParticleSystem.h"

namespace engine {

void ParticleAttractor::AddParticleSystem(ParticleSystem& system) {
    for (const Ref<ParticleSystem>& added : _systems) {
        if (added.Get() == &system) return;
    }
    _systems.emplace_back(system);
}

bool ParticleAttractor::RemoveParticleSystem(ParticleSystem& system) {
    const auto it =
        std::find_if(_systems.begin(), _systems.end(),
                     [&system](const Ref<ParticleSystem>& added) { return added.Get() == &system; });
    if (it == _systems.end()) return false;
    _systems.erase(it);
    return true;
}

int ParticleAttractor::ParticleSystemCount() const {
    return static_cast<int>(std::count_if(_systems.begin(), _systems.end(),
                                          [](const Ref<ParticleSystem>& s) { return bool(s); }));
}

void ParticleAttractor::LateUpdate() {
    // Dropping destroyed systems first lets the loop below dereference every entry.
    std::erase_if(_systems, [](const Ref<ParticleSystem>& s) { return !s; });
    const Vector3 target = GetTransform().Position();
    const float pullStart = std::max(0.0f, _delay);
    const float flight = std::max(0.0f, _duration);
    int arrived = 0;
    for (const Ref<ParticleSystem>& ref : _systems) {
        ParticleSystem& system = *ref;
        const ParticleMainModule& main = system.Main();
        // Same clock and speed as the system's own Update, so the pull keeps step with the
        // particles' ages.
        const float dt = std::max(
            0.0f, static_cast<float>(main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) *
                      main.simulationSpeed);
        if (system.IsPaused()) continue;
        std::vector<Particle>& particles = system._particles;
        const std::size_t before = particles.size();
        std::erase_if(particles, [&](Particle& p) {
            const float age = p.startLifetime - p.remainingLifetime;
            if (age < pullStart) return false;
            const float left = pullStart + flight - age;
            if (left <= 0.0f) return true;
            // The particle flies on its own no longer: it covers the rest of the way in `left` seconds.
            p.velocity = Vector3(0.0f);
            // In the frame where the pull begins, only the time since its start counts.
            const float pulled = std::min(dt, age - pullStart);
            // With delay 0.3, duration 0.6, age 0.5 and dt 0.1, 0.4 s are left after this frame,
            // so it covers 0.1 / 0.5, a fifth of the way. Working from the current position lets
            // the target move meanwhile.
            p.position += (target - p.position) * (pulled / (left + pulled));
            return false;
        });
        // Only counted here, since a listener called inside the loop could change the list being
        // walked.
        arrived += static_cast<int>(before - particles.size());
    }
    // Listeners may stop systems, remove them or end this attractor.
    const Ref<ParticleAttractor> self(*this);
    // If a listener destroys or disables the attractor, the remaining arrivals are not announced.
    for (int i = 0; i < arrived && self && IsActiveAndEnabled(); ++i) _onAttracted.Invoke();
}

}  // namespace engine
