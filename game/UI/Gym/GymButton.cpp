/*
 * Lights the tab's badge from the helper's Global value, once at start and again after each Global
 * update.
 */
#include "game/UI/Gym/GymButton.h"

#include "engine/scene/SceneObject.h"
#include "game/UI/Gym/GymPoiHelper.h"

namespace game {

void GymButton::Start() {
    if (!_poiHelper) return;
    _subscription.emplace(_poiHelper->PoiUpdated.Subscribe([this](GymFeatureType type) {
        // InvokePoiUpdate raises Global after any feature's own update.
        if (type == GymFeatureType::Global) Refresh();
    }));
    Refresh();
}

void GymButton::Refresh() {
    if (engine::SceneObject* poi = _poi.Get(); poi && _poiHelper)
        poi->SetActive((*_poiHelper)[GymFeatureType::Global]);
}

}  // namespace game
