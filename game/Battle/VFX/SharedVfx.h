#pragma once

#include <string_view>
#include <unordered_set>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class BoosterEffect;
class DestroyAfterScript;
class ObjectPool;

// One visual shared by every booster effect bound to it: it goes back to the pool when the last one
// releases it. A visual that ends by itself (a destroy-after-lifetime component) ignores both.
class SharedVfx : public engine::Component, public engine::Injectable<SharedVfx> {
public:
    static constexpr std::string_view TypeName = "SharedVfx";

    engine::Ref<DestroyAfterScript> _autoDestroyer;

    void Inject(ObjectPool* pool);
    void Bind(const BoosterEffect& booster);
    // Releasing a booster that is not bound does nothing.
    void Release(const BoosterEffect& booster);
    bool IsBound(const BoosterEffect& booster) const { return _boundBoosters.contains(&booster); }

    template <class V>
    void Visit(V& v) {
        v("_autoDestroyer", _autoDestroyer);
    }

private:
    engine::Ref<ObjectPool> _pool;
    std::unordered_set<const BoosterEffect*> _boundBoosters;
};

}  // namespace game
