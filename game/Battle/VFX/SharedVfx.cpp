/*
 * Tracks the boosters that use one visual by address and gives the object up when the last is
 * released. A booster bound twice counts once, so one release undoes both.
 */
#include "game/Battle/VFX/SharedVfx.h"

#include "engine/scene/SceneObject.h"
#include "game/Utils/DestroyAfterScript.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

void SharedVfx::Inject(ObjectPool* pool) {
    _pool = pool;
}

void SharedVfx::Bind(const BoosterEffect& booster) {
    if (_autoDestroyer) return;
    _boundBoosters.insert(&booster);
}

void SharedVfx::Release(const BoosterEffect& booster) {
    if (_autoDestroyer) return;
    // Erase returns 0 for a booster that is not bound, so repeating a release cannot give the
    // object up twice.
    if (_boundBoosters.erase(&booster) == 0 || !_boundBoosters.empty()) return;
    if (ObjectPool* pool = _pool.Get()) {
        pool->Release(&GetObject());
    } else {
        engine::Destroy(GetObject());
    }
}

}  // namespace game
