/*
 * Plays a pooled particle effect whenever a wave finishes and schedules its return to the pool.
 * The subscription made on injection captures this component, so it has to be disposed of on
 * destruction.
 */
#include "game/Battle/VFX/GetGoldEffectSpawner.h"

#include "engine/math/Quaternions.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

void GetGoldEffectSpawner::Inject(engine::ISubscriber<WaveFinishedEvent>& waveFinished, ObjectPool* pool) {
    _pool = pool;
    _subscription = waveFinished.Subscribe([this](const WaveFinishedEvent&) { Spawn(); });
}

void GetGoldEffectSpawner::OnDestroy() {
    _subscription.Dispose();
}

void GetGoldEffectSpawner::Spawn() {
    ObjectPool* pool = _pool.Get();
    engine::ParticleSystem* prototype = _effect.Get();
    if (!pool || !prototype) return;
    engine::ParticleSystem& effect = pool->Get(prototype);
    const engine::Transform* parent = GetTransform().Parent();
    // Without a parent the object's own position is used; a parent at height 2 puts the effect at
    // 2.01.
    const engine::Vector3 position =
        (parent ? parent->Position() : GetTransform().Position()) + engine::Vector3(0, OffsetY, 0);
    effect.GetTransform().SetPositionAndRotation(position, engine::Quaternion(1, 0, 0, 0));
    // The delayed call holds Refs and not this component, so it does not need the spawner to be
    // alive; if the pool is gone by then, nothing is released.
    engine::Ref<engine::ParticleSystem> instance(effect);
    engine::Ref<ObjectPool> owner = _pool;
    engine::DelayedCall(prototype->Main().startLifetime.constant, [instance, owner] {
        if (ObjectPool* target = owner.Get()) target->Release(instance.Get());
    });
}

}  // namespace game
