/*
 * Adds the set's backdrop, glow and picture to what the base setup draws, then reports the set as
 * seen. When the base setup leaves no data, nothing further is drawn or marked.
 */
#include "game/UI/Inventory/CollectablesInventoryItemView.h"

#include "game/Data/Idle/Collectables/CollectableSetConfig.h"
#include "game/Progress/GameResources/UnSeenResourcesModule.h"

namespace game {

void CollectablesInventoryItemView::SetUp(const CollectablesInventoryItem& item) {
    CollectablesBaseView::SetUp(item);
    if (!_data) return;
    if (engine::Image* backdrop = _backdrop.Get(); backdrop && _data->InventoryBack)
        backdrop->SetSprite(_data->InventoryBack);
    // Comes after the data check because the id is read from the set; without the module the cell
    // still draws.
    if (_unSeen) _unSeen->MarkCollectableSeen(_data->Id());
    if (engine::Image* glow = _backdropGlow.Get()) glow->SetColor(_data->GlowColor);
}

void CollectablesInventoryItemView::SetCollectableView() {
    engine::Image* image = _setImage.Get();
    if (!image || !_data) return;
    // Asks for the picture of the highest level, and a null sprite leaves the current picture in
    // place.
    if (engine::SpritePtr complete = _data->GetCollectableSetImage(_data->MaxLvl()))
        image->SetSprite(complete);
}

void CollectablesInventoryItemView::SetSelectionActive(bool active) {
    _selectionActive = active;
    if (engine::SceneObject* glow = _selectionGlow.Get()) glow->SetActive(active);
}

}  // namespace game
