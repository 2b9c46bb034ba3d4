#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/vfx/ParticleSystem.h"
#include "game/Progress/Levels/Events/LevelEvents.h"

namespace game {

class ObjectPool;

// The gold burst at the end of every wave: a pooled particle effect just above its parent, given back
// to the pool after the template's start lifetime.
class GetGoldEffectSpawner : public engine::Component, public engine::Injectable<GetGoldEffectSpawner> {
public:
    static constexpr std::string_view TypeName = "GetGoldEffectSpawner";
    static constexpr float OffsetY = 0.01f;

    engine::Ref<engine::ParticleSystem> _effect;

    void Inject(engine::ISubscriber<WaveFinishedEvent>& waveFinished, ObjectPool* pool);
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_effect", _effect);
    }

private:
    void Spawn();

    engine::Ref<ObjectPool> _pool;
    engine::Subscription _subscription;
};

}  // namespace game
