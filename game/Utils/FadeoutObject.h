#pragma once

#include <string_view>

#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Utils/FadeoutParticle.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

// An effect that ends itself `_lifeTime` seconds of game time after being enabled: it switches its
// visible part off, lets its particle effect fade out, then gives itself back to the pool (when
// `_usesPool` and a pool was injected) or is destroyed. Enabled again (a pooled copy handed out anew)
// it starts over.
class FadeoutObject : public engine::Component, public engine::Injectable<FadeoutObject> {
public:
    static constexpr std::string_view TypeName = "FadeoutObject";

    engine::Ref<engine::SceneObject> _controlledVisual;
    engine::Ref<FadeoutParticle> _fadeoutParticle;
    float _lifeTime = 0;
    bool _usesPool = false;
    // What goes back to the pool when set, instead of the scene object.
    engine::Ref<engine::Component> _returnToPoolAsComponent;

    // The scene scope's pool, when it has one.
    void Inject(ObjectPool* pool) { _pool = pool; }
    // A stop is under way.
    bool IsStopping() const { return _isStopping; }

    void OnEnable() override;
    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("_controlledVisual", _controlledVisual);
        v("_fadeoutParticle", _fadeoutParticle);
        v("_lifeTime", _lifeTime);
        v("_usesPool", _usesPool);
        v("_returnToPoolAsComponent", _returnToPoolAsComponent);
    }

private:
    // Runs on by itself; it holds the component by handle, as the object may go while it waits.
    static engine::Task<void> StopRoutine(engine::Ref<FadeoutObject> self);
    void Finish();

    engine::Ref<ObjectPool> _pool;
    float _activeTime = 0;
    bool _isStopping = false;
};

}  // namespace game
