/*
 * Feeds a list of parts to a recycling view and holds the state its cells share. UpdateContents
 * stores the list and has the view update, and Bind gives a cell the part at its index. Selection
 * and highlight are kept by part id in the context, so they also hold for parts that have no cell
 * at the moment. The view needs its template, factory and binder before it gets items, so both
 * Awake and UpdateContents run the setup.
 */
#include "game/UI/Inventory/GameResourcesGrid.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/di/Container.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "game/UI/Inventory/GameResourceInventoryElement.h"

namespace game {

void GameResourcesGrid::Inject(UiWindowsManager* windows, engine::Container& objectResolver) {
    _context.uiWindowsManager = windows;
    _context.objectResolver = &objectResolver;
    _resolver = &objectResolver;
}

void GameResourcesGrid::Awake() {
    SetupCellTemplate();
}

void GameResourcesGrid::SetupCellTemplate() {
    engine::RecyclingView* view = _view.Get();
    // The flag is set only once a view is found, so a call made without one leaves the setup to a
    // later call.
    if (!view || _cellTemplateSet) return;
    _cellTemplateSet = true;
    if (GameResourceInventoryElement* cell = prototype.Get()) {
        // The prototype itself stays hidden and serves only as the source of the copies.
        cell->GetObject().SetActive(false);
        view->SetCellTemplate(&cell->GetObject());
    }
    view->SetCellFactory([this](engine::Transform& parent) -> engine::SceneObject& {
        const engine::SceneObject& original = *_view.Get()->CellTemplate();
        engine::SceneObject& copy = _resolver ? engine::Instantiate(*_resolver, original, &parent)
                                              : engine::Instantiate(original, &parent);
        if (auto* element = copy.GetComponent<GameResourceInventoryElement>()) element->SetContext(*this);
        return copy;
    });
    view->SetCellBinder([this](engine::SceneObject& cell, int index) { Bind(cell, index); });
}

void GameResourcesGrid::Bind(engine::SceneObject& cell, int index) {
    cell.SetName("PartCell" + std::to_string(index));
    // The name is set even for an index outside the list, but the content is not. With five parts,
    // indexes 0 to 4 are filled, while 5 only becomes PartCell5.
    if (index < 0 || index >= static_cast<int>(_content.size())) return;
    if (auto* element = cell.GetComponent<GameResourceInventoryElement>()) {
        element->SetContext(*this);
        element->UpdateContent(_content[static_cast<std::size_t>(index)]);
    }
}

void GameResourcesGrid::UpdateContents(std::vector<ResourceData> items) {
    // A window may hand the list over before the grid woke.
    SetupCellTemplate();
    // Replaced before the view is told, because the binder reads _content.
    _content = std::move(items);
    if (engine::RecyclingView* view = _view.Get()) {
        // Replacing 12 parts with 12 others leaves the count as it was, so the view is refreshed
        // explicitly; going from 12 to 11 passes through SetItemCount.
        if (view->ItemCount() == static_cast<int>(_content.size()))
            view->Refresh();
        else
            view->SetItemCount(static_cast<int>(_content.size()));
    }
}

void GameResourcesGrid::FocusOnElement(int index) {
    if (index < 0 || index >= static_cast<int>(_content.size())) return;
    if (GameResourceInventoryElement* cell = CellAt(index)) cell->SelectThisElement();
}

void GameResourcesGrid::SwitchSelection(const ResourceData& part, bool on) {
    if (!part.inventoryData) return;
    const engine::Guid guid = part.inventoryData->Guid;
    // A cell in sight changes its mark and the id list together. For a part out of sight only the
    // list changes, and the mark is drawn when a cell is next bound to it.
    if (GameResourceInventoryElement* cell = CellOf(guid)) {
        cell->SetSelection(on);
        return;
    }
    std::vector<engine::Guid>& selected = _context.selectedItems;
    const auto found = std::find(selected.begin(), selected.end(), guid);
    if (on && found == selected.end()) selected.push_back(guid);
    if (!on && found != selected.end()) selected.erase(found);
}

void GameResourcesGrid::DisableEquipHighlight() {
    _context.highlightedItem = engine::Guid();
    RaiseEquipHighlight();
}

void GameResourcesGrid::EquipPart(const ResourceData& part) {
    // Set before the callback runs, because the callback may cancel the choice. When the same part
    // is chosen twice, the default view clears the highlight from inside equipClick; setting it
    // afterwards would leave the part pulsing.
    _context.highlightedItem = part.inventoryData ? part.inventoryData->Guid : engine::Guid();
    RaiseEquipHighlight();
    if (_context.equipClick) _context.equipClick(part);
}

void GameResourcesGrid::RaiseEquipHighlight() {
    engine::RecyclingView* view = _view.Get();
    if (!view) return;
    // The last index is inclusive. Cells out of sight need no call, since UpdateContent reads the
    // highlight when they are bound.
    for (int i = view->FirstVisibleIndex(); i <= view->LastVisibleIndex(); ++i)
        if (GameResourceInventoryElement* cell = CellAt(i)) cell->RefreshHighlight();
}

GameResourceInventoryElement* GameResourcesGrid::CellAt(int index) const {
    engine::RecyclingView* view = _view.Get();
    engine::SceneObject* cell = view ? view->CellAt(index) : nullptr;
    return cell ? cell->GetComponent<GameResourceInventoryElement>() : nullptr;
}

GameResourceInventoryElement* GameResourcesGrid::CellOf(const engine::Guid& guid) const {
    engine::RecyclingView* view = _view.Get();
    if (!view) return nullptr;
    for (int i = view->FirstVisibleIndex(); i <= view->LastVisibleIndex(); ++i) {
        GameResourceInventoryElement* cell = CellAt(i);
        if (cell && cell->Data() && cell->Data()->inventoryData && cell->Data()->inventoryData->Guid == guid)
            return cell;
    }
    return nullptr;
}

}  // namespace game
