/*
 * Sets up both badges once, at start: the selected look's is hidden, the normal one goes to the
 * badge helper, or is hidden too when none was injected.
 */
#include "game/Meta/HubButtons/InventoryButton.h"

#include "game/UI/Inventory/InventoryPoiHelper.h"

namespace game {

void InventoryButton::Start() {
    if (engine::SceneObject* selected = _poiSelected.Get()) selected->SetActive(false);
    engine::SceneObject* badge = _poiDefault.Get();
    if (!badge) return;
    if (_poiHelper)
        _poiHelper->SubscribeToGlobalPoiChange(*badge);
    else
        badge->SetActive(false);
}

}  // namespace game
