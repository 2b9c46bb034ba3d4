/*
 * Shows a part's icon and name from its resource record and switches the "new" label separately.
 */
#include "game/UI/MainScreen/NewPartRewardView.h"

#include "game/Data/GameResources/GameResourceBase.h"

namespace game {

void NewPartRewardView::Setup(const ResourceData& data) {
    _data = data;
    // The record is already stored, so Data() returns it even without a resource.
    if (!data.resource) return;
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(data.resource->Icon());
    if (engine::Text* name = _name.Get()) name->SetText(data.resource->resourceName);
}

void NewPartRewardView::SetNew(bool value) {
    if (engine::SceneObject* label = _newLabel.Get()) label->SetActive(value);
}

}  // namespace game
