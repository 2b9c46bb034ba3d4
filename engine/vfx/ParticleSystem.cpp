/*
 * Emits particles over a timed cycle and moves them until their lifetimes run out. The play state
 * and the emitting flag are separate: a system that has stopped emitting still ages the particles
 * it has, and only a pause freezes them. Play, Stop, Pause and Clear change these through ForEach,
 * while Update feeds Simulate, which ages, then emits, then decides whether the play is over.
 */
#include "engine/vfx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : GetObject().GetComponentsInChildren<ParticleSystem>(true)) action(*system);
}

float ParticleSystem::Random() {
    // Zero marks a generator not yet seeded; xorshift never reaches it from another value. Restart
    // leaves the state alone, so a second play continues the sequence.
    if (_random == 0) _random = _seed != 0 ? _seed : GetObject().GetScene().NextRandomSeed();
    // xorshift32: cheap, and the same sequence for the same seed.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    // The 24 bits fit a float exactly, so the result is from 0 up to but not including 1.
    return static_cast<float>(_random >> 8) / static_cast<float>(1u << 24);
}

// Begins a new cycle but keeps living particles; a caller that wants none left clears them first,
// as OnEnable does.
void ParticleSystem::Restart() {
    _time = 0;
    _delayLeft = _main.startDelay;
    _emitCarry = 0;
    // Simulate indexes these flags alongside the bursts, so there must be one for each.
    _burstDone.assign(_emission.bursts.size(), false);
    _emitting = true;
    _state = State::Playing;
}

// A paused system resumes where it was, a stopped one or one done emitting starts over, and one
// still emitting is left alone.
void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        if (s._state == State::Paused) {
            s._state = State::Playing;
        } else if (s._state == State::Stopped || !s._emitting) {
            s.Restart();
        }
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& s) {
        // Stopping a paused system also lets its remaining particles move and age again.
        s._state = State::Stopped;
        s._emitting = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s._particles.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        // A stopped system is not paused, so its last particles go on fading.
        if (s._state == State::Playing) s._state = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s._particles.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const ParticleSystem* system :
         withChildren ? GetObject().GetComponentsInChildren<ParticleSystem>(true)
                      : std::vector<ParticleSystem*>{const_cast<ParticleSystem*>(this)}) {
        if (system->IsEmitting() || !system->_particles.empty()) return true;
    }
    return false;
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = GetTransform().Position();
    // Particles beyond the maximum are dropped, not put off to a later step.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _main.maxParticles; ++i) {
        // A direction uniform over the sphere, a start point within the radius along it.
        const float z = Random() * 2 - 1;
        const float angle = Random() * 2 * kPi;
        // Equal steps in z cover equal areas of a sphere, which makes the direction uniform; z =
        // 0.6 gives a ring of 0.8. The clamp keeps rounding from giving a negative root.
        const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
        const Vector3 direction(ring * std::cos(angle), ring * std::sin(angle), z);
        Particle p;
        // The distance is uniform along the radius, so starts are denser near the centre. The
        // order of the Random calls here is part of what a seed reproduces.
        p.position = origin + direction * (_shape.radius * Random());
        p.velocity = direction * _main.startSpeed.Evaluate(Random());
        p.startLifetime = std::max(0.0f, _main.startLifetime.Evaluate(Random()));
        p.remainingLifetime = p.startLifetime;
        p.size = _main.startSize.Evaluate(Random());
        p.color = _main.startColor;
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    if (_state == State::Paused) return;
    const float dt = std::max(0.0f, deltaTime * _main.simulationSpeed);
    // Age first, so that particles born in this step live their whole lifetime from now.
    for (Particle& p : _particles) {
        p.remainingLifetime -= dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0; });
    // Stopped systems get this far so that their remaining particles finish.
    if (_state != State::Playing) return;
    if (_emitting) {
        float step = dt;
        if (_delayLeft > 0) {
            // A delay of 0.1 s within a step of 0.25 s leaves 0.15 s for emission.
            const float waited = std::min(_delayLeft, step);
            _delayLeft -= waited;
            step -= waited;
        }
        // Splits the step at cycle ends: at time 0.9 of a 1 s loop, a step of 0.3 s emits for 0.1
        // s, wraps, then emits for 0.2 s.
        while (step > 0 && _emitting) {
            const float cycleLeft = std::max(0.0f, _main.duration - _time);
            const float span = std::min(step, cycleLeft);
            const float from = _time;
            _time += span;
            step -= span;
            if (_emission.enabled) {
                // Fractions carry over between steps: 10 per second at 0.016 s adds 0.16 a step,
                // so the first particle comes on the seventh.
                _emitCarry += static_cast<double>(_emission.rateOverTime) * span;
                const int count = static_cast<int>(_emitCarry);
                _emitCarry -= count;
                Emit(count);
                for (std::size_t i = 0; i < _emission.bursts.size(); ++i) {
                    const float at = _emission.bursts[i].time;
                    // Both ends are included so that bursts at time 0 and at the very end fire;
                    // the flag stops a second firing when a step ends exactly on one.
                    if (!_burstDone[i] && at >= from && at <= _time) {
                        _burstDone[i] = true;
                        Emit(_emission.bursts[i].count);
                    }
                }
            }
            if (_time >= _main.duration) {
                // A loop of zero duration would use up none of the step and never leave the while,
                // so it ends after one pass.
                if (_main.loop && _main.duration > 0) {
                    _time = 0;
                    _burstDone.assign(_emission.bursts.size(), false);
                } else {
                    _emitting = false;
                }
            }
        }
    }
    // A cycle that does not loop ends the play once its last particle is gone.
    if (!_emitting && _particles.empty()) _state = State::Stopped;
}

void ParticleSystem::OnEnable() {
    // Applies each time the component is enabled, not only the first.
    if (!_main.playOnAwake) return;
    _particles.clear();
    Restart();
}

void ParticleSystem::OnDisable() {
    _particles.clear();
    _state = State::Stopped;
    _emitting = false;
}

void ParticleSystem::Update() {
    Simulate(static_cast<float>(_main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()));
}

}  // namespace engine
