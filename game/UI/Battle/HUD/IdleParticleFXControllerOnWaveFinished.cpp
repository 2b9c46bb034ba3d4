/*
 * Stops the particle systems at start, then waits for finished waves and rolls a chance on each
 * one before playing them all together.
 */
#include "game/UI/Battle/HUD/IdleParticleFXControllerOnWaveFinished.h"

#include "engine/random/Random.h"
#include "engine/random/RandomGenerator.h"

namespace game {

void IdleParticleFXControllerOnWaveFinished::Inject(engine::ISubscriber<WaveFinishedEvent>& waveFinished) {
    _waveFinished = &waveFinished;
}

void IdleParticleFXControllerOnWaveFinished::Start() {
    for (const engine::Ref<engine::ParticleSystem>& particles : _particleSystems)
        if (engine::ParticleSystem* live = particles.Get()) live->Stop();
    if (_waveFinished)
        _subscription.emplace(
            _waveFinished->Subscribe([this](const WaveFinishedEvent& m) { OnWaveFinished(m); }));
}

void IdleParticleFXControllerOnWaveFinished::OnWaveFinished(const WaveFinishedEvent& message) {
    // Wave indices count from 0, so index 0 is the first wave.
    if (message.WaveIndex < 1) return;
    // Uniform over 0..100, both ends included.
    const float roll = engine::Random::Generator().NextFloatInclusive() * 100.0f;
    // At 30, a roll of 25 plays and 31 does not; 100 admits every roll. The test below 1 is needed
    // because a roll of exactly 0 would pass at 0 percent.
    if (_probability < 1 || roll > static_cast<float>(_probability)) return;
    for (const engine::Ref<engine::ParticleSystem>& particles : _particleSystems)
        if (engine::ParticleSystem* live = particles.Get()) live->Play();
}

void IdleParticleFXControllerOnWaveFinished::OnDestroy() {
    _subscription.reset();
}

}  // namespace game
