#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

// Ends its object `lifeTime` seconds of game time after being enabled: gives it back to the pool when
// `usePool` and a pool was injected, destroys it otherwise.
class DestroyAfterScript : public engine::Component, public engine::Injectable<DestroyAfterScript> {
public:
    static constexpr std::string_view TypeName = "DestroyAfterScript";

    float lifeTime = 0;
    bool usePool = false;

    bool UsePool() const { return usePool; }
    // The scene scope's pool, when it has one.
    void Inject(ObjectPool* pool) { _pool = pool; }

    void OnEnable() override;
    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("lifeTime", lifeTime);
        v("usePool", usePool);
    }

private:
    engine::Ref<ObjectPool> _pool;
    float _lifeTime = 0;
};

}  // namespace game
