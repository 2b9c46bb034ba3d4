/*
 * Counts down a private copy of the configured time, so enabling an object again, as after reuse
 * from a pool, restarts the full wait.
 */
#include "game/Utils/DestroyAfterScript.h"

#include "engine/core/Time.h"

namespace game {

void DestroyAfterScript::OnEnable() {
    _lifeTime = lifeTime;
}

void DestroyAfterScript::Update() {
    _lifeTime -= static_cast<float>(engine::Time::DeltaTime());
    if (_lifeTime > 0) return;
    if (ObjectPool* pool = _pool.Get(); usePool && pool) {
        pool->Release(&GetObject());
    } else {
        engine::Destroy(GetObject());
    }
}

}  // namespace game
