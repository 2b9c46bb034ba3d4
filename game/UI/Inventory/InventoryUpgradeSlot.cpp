/*
 * Keeps the item of one slot in step with its view, including the time the disappear animation
 * plays, when the item is already forgotten but the slot does not yet count as finished.
 */
#include "game/UI/Inventory/InventoryUpgradeSlot.h"

#include <utility>

namespace game {

void InventoryUpgradeSlot::Start() {
    // SelectItem or Hide may have run before Start; then the look they set is left alone.
    if (_animationFinished && !_selectedItemData)
        if (ResourceView* view = _resourceView.Get()) view->Setup(std::nullopt, false, EquipType::None);
}

void InventoryUpgradeSlot::SelectItem(const std::optional<ResourceData>& item) {
    _selectedItemData = item;
    ResourceView* view = _resourceView.Get();
    if (!view) return;
    view->Setup(item, false, EquipType::None);
    if (item) view->AnimateOnEquip();
}

bool InventoryUpgradeSlot::IsSameItem(const ResourceData& item) const {
    if (!_selectedItemData) return false;
    // A unique item is compared by its record, so two parts of the same definition are different
    // items.
    if (item.inventoryData)
        return _selectedItemData->inventoryData && _selectedItemData->inventoryData->ItemData &&
               _selectedItemData->inventoryData->ItemData == item.inventoryData->ItemData;
    return _selectedItemData->resource == item.resource;
}

void InventoryUpgradeSlot::Hide(std::function<void()> callback) {
    _animationFinished = false;
    _selectedItemData.reset();
    ResourceView* view = _resourceView.Get();
    auto finish = [this, callback = std::move(callback)] {
        _animationFinished = true;
        if (ResourceView* shown = _resourceView.Get()) shown->Setup(std::nullopt, false, EquipType::None);
        if (callback) callback();
    };
    // Without a view the callback runs before Hide returns.
    if (view)
        view->AnimateOnDisappear(std::move(finish));
    else
        finish();
}

}  // namespace game
