/*
 * Runs one reusable cell of the parts grid. The grid binds a part through UpdateContent, and the
 * cell takes selection and highlight from the context it shares with the other cells. A tap either
 * asks the screen about selection or opens the info window, whose equip action goes back through
 * the grid. SetContext has to come before UpdateContent, which uses the grid unchecked once the
 * part has inventory data.
 */
#include "game/UI/Inventory/GameResourceInventoryElement.h"

#include <algorithm>
#include <vector>

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/UI/Inventory/PartInfoWindow.h"

namespace game {

void GameResourceInventoryElement::Start() {
    _started = true;
    if (ResourceView* view = _resourceView.Get())
        if (ResourceButton* button = view->ActionButton())
            button->OnShortTap()
                .AddListener([this] { SelectThisElement(); })
                .AddTo(DestroyCancellationToken());
}

void GameResourceInventoryElement::UpdateContent(const ResourceData& item) {
    // Stored first, because both HasItem and the highlight test read the stored part rather than
    // the argument.
    _resourceData = item;
    if (ResourceView* view = _resourceView.Get()) view->Setup(item, false, EquipType::None);
    RefreshHighlight();
    if (HasItem()) {
        const std::vector<engine::Guid>& selected = _grid->Context().selectedItems;
        const bool isSelected =
            std::find(selected.begin(), selected.end(), item.inventoryData->Guid) != selected.end();
        if (ResourceView* view = _resourceView.Get()) view->SetSelected(isSelected);
    }
}

bool GameResourceInventoryElement::IsHighlighted() const {
    // An empty highlighted id means that no part pulses, so it is ruled out before the ids are
    // compared.
    return _grid && HasItem() && !_grid->Context().highlightedItem.IsEmpty() &&
           _resourceData->inventoryData->Guid == _grid->Context().highlightedItem;
}

void GameResourceInventoryElement::RefreshHighlight() {
    if (ResourceView* view = _resourceView.Get()) view->PulsateHighlight(IsHighlighted());
}

void GameResourceInventoryElement::SelectThisElement() {
    if (!_grid || !_resourceData) return;
    GameResourcesGrid::GameResourceGridContext& context = _grid->Context();
    // In selection mode the tap ends here: neither the default view's callback nor the info window
    // is reached.
    if (context.isSelectionOn) {
        Select();
        return;
    }
    if (context.selectInDefaultViewClick) context.selectInDefaultViewClick(*_resourceData);
    if (!context.uiWindowsManager) return;
    PartInfoShowData data;
    data.Data = *_resourceData;
    // Captures the grid and a copy of the part instead of the cell, which scrolling may bind to
    // another part while the window is open.
    data.SelectSlot = [grid = _grid, part = *_resourceData] { grid->EquipPart(part); };
    data.UpgradeAction = context.upgradeClick;
    data.ShowButtons = true;
    data.Slot = EquipType::None;
    data.ApplyEffects = true;
    _infoWindow = &context.uiWindowsManager->Show<PartInfoWindow, PartInfoShowData>(std::move(data), true);
}

void GameResourceInventoryElement::Select() {
    const auto& selectClick = _grid->Context().selectClick;
    if (!selectClick) return;
    // The screen may redraw the grid (and this cell) while it answers: keep the part.
    const ResourceData part = *_resourceData;
    const bool selected = selectClick(part);
    // A cell that still holds the same inventory object is marked directly. After a rebind the
    // grid finds the part by its id, so the mark does not land on whatever part this cell shows
    // now.
    if (_resourceData && _resourceData->inventoryData == part.inventoryData)
        SetSelection(selected);
    else
        _grid->SwitchSelection(part, selected);
}

void GameResourceInventoryElement::SetSelection(bool selected) {
    if (ResourceView* view = _resourceView.Get()) view->SetSelected(selected);
    if (!HasItem() || !_grid) return;
    std::vector<engine::Guid>& ids = _grid->Context().selectedItems;
    const engine::Guid guid = _resourceData->inventoryData->Guid;
    const auto found = std::find(ids.begin(), ids.end(), guid);
    // The two tests keep an id in the list at most once: selecting a part twice leaves one entry,
    // and unselecting an absent one changes nothing.
    if (selected && found == ids.end()) ids.push_back(guid);
    if (!selected && found != ids.end()) ids.erase(found);
}

void GameResourceInventoryElement::OnDisable() {
    // Closes the window only if it is the one this cell opened.
    if (_infoWindow && _grid && _grid->Context().uiWindowsManager &&
        _grid->Context().uiWindowsManager->Get<PartInfoWindow>() == _infoWindow)
        _infoWindow->Close();
    _infoWindow = nullptr;
}

}  // namespace game
