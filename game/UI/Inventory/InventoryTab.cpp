/*
 * Switches one tab between its selected and unselected objects and forwards its button's clicks
 * with the tab itself as argument, so one handler can serve a whole bar.
 */
#include "game/UI/Inventory/InventoryTab.h"

#include <utility>

namespace game {

void InventoryTab::SetActive(bool isActive) {
    if (engine::SceneObject* active = _active.Get()) active->SetActive(isActive);
    if (engine::SceneObject* holder = _controlledHolder.Get()) holder->SetActive(isActive);
    if (engine::SceneObject* inactive = _inactive.Get()) inactive->SetActive(!isActive);
}

void InventoryTab::Subscribe(std::function<void(InventoryTab&)> onClick) {
    // The listener is bound to the lifetime of the button it is added to.
    if (engine::Button* button = _selectTab.Get())
        button->OnClick()
            .AddListener([this, onClick = std::move(onClick)] { onClick(*this); })
            .AddTo(button->DestroyCancellationToken());
}

void InventoryTab::SetPoiActive(bool active) {
    if (engine::SceneObject* poi = _poi.Get()) poi->SetActive(active);
}

}  // namespace game
