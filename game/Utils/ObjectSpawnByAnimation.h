#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

// Spawns copies of a template at a spawn point when an animation event calls SpawnObject: from the
// pool when `_usePool` and a pool was injected, as plain copies otherwise (with a warning at start
// when a pool was wanted but none came).
class ObjectSpawnByAnimation : public engine::Component, public engine::Injectable<ObjectSpawnByAnimation> {
public:
    static constexpr std::string_view TypeName = "ObjectSpawnByAnimation";

    engine::Ref<engine::SceneObject> _templateToSpawn;
    // Unset: the component's own transform, taken at start.
    engine::Ref<engine::Transform> _spawnPoint;
    bool _setPointAsParent = false;
    bool _usePool = true;

    // The scene scope's pool, when it has one.
    void Inject(ObjectPool* pool) { _pool = pool; }
    void Start() override;
    // One copy at the spawn point's world position and rotation, a child of the spawn point when
    // `_setPointAsParent`.
    void SpawnObject();

    template <class V>
    void Visit(V& v) {
        v("_templateToSpawn", _templateToSpawn);
        v("_spawnPoint", _spawnPoint);
        v("_setPointAsParent", _setPointAsParent);
        v("_usePool", _usePool);
    }

private:
    engine::Ref<ObjectPool> _pool;
};

}  // namespace game
