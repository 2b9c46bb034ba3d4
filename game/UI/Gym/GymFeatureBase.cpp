/*
 * Joins a card's controller to the view on its own object and to the badge helper, so that a tap
 * opens the window and badge updates reach the view.
 */
#include "game/UI/Gym/GymFeatureBase.h"

#include "engine/scene/SceneObject.h"
#include "game/UI/Gym/GymElementView.h"
#include "game/UI/Gym/GymPoiHelper.h"

namespace game {

void GymFeatureBase::BeforeOpenWindow() {
    if (FeatureType() == GymFeatureType::TreeProgression && _poiHelper)
        _poiHelper->ClearPoiOnStart(GymFeatureType::TreeProgression);
}

void GymFeatureBase::UpdatePoi(bool value) {
    if (_view) _view->UpdatePoi(value);
}

void GymFeatureBase::Start() {
    _view = GetObject().GetComponent<GymElementView>();
    if (_view) _view->SetUp([this] { OpenWindow(false); }, Resource(), Locks());
    if (_poiHelper) {
        _poiSubscription.emplace(_poiHelper->PoiUpdated.Subscribe([this](GymFeatureType type) {
            if (type == FeatureType()) UpdatePoi((*_poiHelper)[FeatureType()]);
        }));
        // The subscription reports later changes only, so the present value is read once here.
        UpdatePoi((*_poiHelper)[FeatureType()]);
    }
}

}  // namespace game
