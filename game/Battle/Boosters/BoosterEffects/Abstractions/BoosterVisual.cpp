/*
 * Holds at most one visual for a booster: Take fetches it on first need, and Release or Detach
 * empties the holder so that a later Take can fetch again.
 */
#include "game/Battle/Boosters/BoosterEffects/Abstractions/BoosterVisual.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/Unit.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

engine::Transform* BoosterVisual::Take(Unit& unit, const std::string& templateName) {
    // A visual already held wins over the name, so another template does not replace it.
    if (_visual || templateName.empty()) return _visual.Get();
    if (ObjectPool* pool = unit.Pool())
        _visual = &pool->Get<engine::Transform>(templateName, &unit.BoosterEffectsTransform());
    return _visual.Get();
}

void BoosterVisual::Release(Unit* unit) {
    engine::Transform* visual = _visual.Get();
    _visual.Reset();
    if (!visual) return;
    if (ObjectPool* pool = unit ? unit->Pool() : nullptr)
        pool->Release(visual);
    else
        engine::Destroy(visual->GetObject());
}

engine::Ref<engine::Transform> BoosterVisual::Detach() {
    return std::exchange(_visual, engine::Ref<engine::Transform>());
}

}  // namespace game
