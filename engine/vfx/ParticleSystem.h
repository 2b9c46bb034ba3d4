#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/serialization/EnumNames.h"

namespace engine {

enum class ParticleSystemStopBehavior : std::uint8_t { StopEmittingAndClear, StopEmitting };
ENGINE_ENUM_NAMES(ParticleSystemStopBehavior, StopEmittingAndClear, StopEmitting)

// A number that is either one constant or drawn between two for each particle.
struct MinMaxCurve {
    float constant = 0;
    float constantMin = 0;
    float constantMax = 0;
    bool twoConstants = false;

    MinMaxCurve() = default;
    MinMaxCurve(float value) : constant(value), constantMin(value), constantMax(value) {}
    MinMaxCurve(float min, float max)
        : constant(max), constantMin(min), constantMax(max), twoConstants(true) {}
    // The value for a draw `t` in [0, 1].
    float Evaluate(float t) const {
        return twoConstants ? constantMin + (constantMax - constantMin) * t : constant;
    }

    template <class V>
    void Visit(V& v) {
        v("constant", constant);
        v("constantMin", constantMin);
        v("constantMax", constantMax);
        v("twoConstants", twoConstants);
    }
};

// How long a particle system runs and what its particles start with.
struct ParticleMainModule {
    float duration = 5;
    bool loop = true;
    float startDelay = 0;
    MinMaxCurve startLifetime{5.0f};
    MinMaxCurve startSpeed{5.0f};
    MinMaxCurve startSize{1.0f};
    Color startColor = Color::White();
    int maxParticles = 1000;
    bool playOnAwake = true;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;

    template <class V>
    void Visit(V& v) {
        v("duration", duration);
        v("loop", loop);
        v("startDelay", startDelay);
        v("startLifetime", startLifetime);
        v("startSpeed", startSpeed);
        v("startSize", startSize);
        v("startColor", startColor);
        v("maxParticles", maxParticles);
        v("playOnAwake", playOnAwake);
        v("simulationSpeed", simulationSpeed);
        v("useUnscaledTime", useUnscaledTime);
    }
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;

    template <class V>
    void Visit(V& v) {
        v("time", time);
        v("count", count);
    }
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;

    template <class V>
    void Visit(V& v) {
        v("enabled", enabled);
        v("rateOverTime", rateOverTime);
        v("bursts", bursts);
    }
};

// Particles leave from a sphere of `radius` around the system, moving outward.
struct ParticleShapeModule {
    float radius = 1;

    template <class V>
    void Visit(V& v) {
        v("radius", radius);
    }
};

// One live particle, in world space.
struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    float startLifetime = 1;
    float remainingLifetime = 1;
    float size = 1;
    Color color = Color::White();
};

// A particle emitter as a model: it emits over its cycles (a rate and bursts), moves its particles
// and lets them die; the backend draws them. Play, Stop and Clear act on its descendants' systems
// too unless told otherwise. States: playing from Play until Stop (or until a cycle that does not
// loop has ended and its last particle died); IsEmitting while it adds particles; IsAlive while it
// emits or has particles; IsStopped once stopped with no particle left. With playOnAwake it plays
// from the start each time it is enabled; disabling it clears it. Simulated in its Update by scaled
// (or unscaled) time; deterministic for a given seed. Main thread.
class ParticleSystem : public Component {
public:
    static constexpr std::string_view TypeName = "ParticleSystem";

    ParticleMainModule& Main() { return _main; }
    const ParticleMainModule& Main() const { return _main; }
    ParticleEmissionModule& Emission() { return _emission; }
    ParticleShapeModule& Shape() { return _shape; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every particle (the state does not change).
    void Clear(bool withChildren = true);
    // Adds `count` particles at once (when there is room).
    void Emit(int count);

    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }
    bool IsEmitting() const { return _state == State::Playing && _emitting; }
    bool IsStopped() const { return _state == State::Stopped && _particles.empty(); }
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }
    // Seconds into the current cycle.
    float Time() const { return _time; }

    // Advances by `deltaTime` seconds (times the simulation speed); Update calls it.
    void Simulate(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("main", _main);
        v("emission", _emission);
        v("shape", _shape);
        v("randomSeed", _seed);
    }

private:
    friend class ParticleAttractor;  // takes the particles that reach it

    enum class State : std::uint8_t { Stopped, Playing, Paused };
    template <class F>
    void ForEach(bool withChildren, F&& action);
    void Restart();
    float Random();

    ParticleMainModule _main;
    ParticleEmissionModule _emission;
    ParticleShapeModule _shape;
    std::uint32_t _seed = 0;  // 0: the scene's next seed, taken at the first draw
    std::uint32_t _random = 0;
    std::vector<Particle> _particles;
    std::vector<bool> _burstDone;
    State _state = State::Stopped;
    bool _emitting = false;
    float _time = 0;
    float _delayLeft = 0;
    double _emitCarry = 0;
};

}  // namespace engine
