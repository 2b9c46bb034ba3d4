/*
 * Declares a scene component whose particle list and chance come in through Visit, and whose event
 * source comes in through Inject. Inject only stores the source; Start subscribes, so it must run
 * after injection to have any effect.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/vfx/ParticleSystem.h"
#include "game/Progress/Levels/Events/LevelEvents.h"

namespace game {

// Celebration particles after a wave (never after the first), played with the configured chance.
class IdleParticleFXControllerOnWaveFinished
    : public engine::Component,
      public engine::Injectable<IdleParticleFXControllerOnWaveFinished> {
public:
    static constexpr std::string_view TypeName = "IdleParticleFXControllerOnWaveFinished";

    // Held by reference, not owned; entries that are no longer alive are skipped.
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;
    // Percent.
    std::int32_t _probability = 100;

    void Inject(engine::ISubscriber<WaveFinishedEvent>& waveFinished);
    void Start() override;
    void OnDestroy() override;
    void OnWaveFinished(const WaveFinishedEvent& message);

    template <class V>
    void Visit(V& v) {
        // These names are the keys of the stored fields, so renaming one loses its saved value.
        v("_particleSystems", _particleSystems);
        v("_probability", _probability);
    }

private:
    engine::ISubscriber<WaveFinishedEvent>* _waveFinished = nullptr;
    // Empty until Start subscribes; OnDestroy resets it, since the handler captures this
    // component.
    std::optional<engine::Subscription> _subscription;
};

}  // namespace game
