/*
 * Places copies of a template on request from an animation event: Start fills in a missing spawn
 * point, and SpawnObject chooses between pool and plain copy.
 */
#include "game/Utils/ObjectSpawnByAnimation.h"

#include "engine/animation/AnimationEventRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "game/Utils/RequiredReference.h"

namespace game {

void ObjectSpawnByAnimation::Start() {
    if (!_spawnPoint) _spawnPoint = GetTransform();
    if (_usePool && !_pool) engine::Log::Warning("Failed to inject ObjectPool in " + GetObject().Name());
}

void ObjectSpawnByAnimation::SpawnObject() {
    engine::Transform& point = Required(_spawnPoint, "_spawnPoint", *this);
    const engine::SceneObject& prototype = Required(_templateToSpawn, "_templateToSpawn", *this);
    engine::Transform* parent = _setPointAsParent ? &point : nullptr;
    engine::SceneObject* copy;
    // Without a pool this falls through to a plain copy, even when _usePool is set.
    if (ObjectPool* pool = _pool.Get(); _usePool && pool) {
        copy = &pool->Get(&prototype, parent);
    } else {
        copy = &engine::Instantiate(prototype, parent, false);
    }
    // Set in world space after parenting, so the copy lands on the point whether or not it is its
    // child.
    copy->GetTransform().SetPositionAndRotation(point.Position(), point.Rotation());
}

ENGINE_REGISTER_ANIMATION_EVENT(ObjectSpawnByAnimation, SpawnObject);

}  // namespace game
