/*
 * Shows collectable sets in a recycling view and keeps one selection across the cells through a
 * shared context. UpdateContents stores the items, and the view's binder then copies each one into
 * the cell that shows it. A tap goes through TrySelect to the context, which calls the listener of
 * each cell in turn. The cell with the same item marks itself and opens the info window, and the
 * others clear their marks.
 */
#include "game/UI/Inventory/CollectablesGrid.h"

#include <algorithm>
#include <string>

#include "engine/di/Container.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/UI/Inventory/CollectablesInfoView.h"

namespace game {

void CollectablesGridElement::SetContext(CollectablesGridContext& context) {
    // The grid passes the context both when it makes a cell and at each bind, so a repeated call
    // must not add a second listener.
    if (_context == &context) return;
    // Leaves the list of an earlier context, if there was one, before joining the new one.
    OnDestroy();
    _context = &context;
    _listener = [this](const CollectablesInventoryItem& item) { OnSelected(item); };
    // The list holds the address of this cell's own member, so the cell must take it out before it
    // is destroyed, which OnDestroy does.
    _context->SelectItem.push_back(&_listener);
    _listening = true;
}

void CollectablesGridElement::Start() {
    if (CollectablesInventoryItemView* view = _view.Get())
        if (engine::Button* button = view->ActionButton.Get())
            button->OnClick().AddListener([this] { TrySelect(); }).AddTo(DestroyCancellationToken());
}

void CollectablesGridElement::OnDestroy() {
    if (!_listening || !_context) return;
    auto& listeners = _context->SelectItem;
    listeners.erase(std::remove(listeners.begin(), listeners.end(), &_listener), listeners.end());
    _listening = false;
}

void CollectablesGridElement::SetItem(const CollectablesInventoryItem& item) {
    _item = item;
    CollectablesInventoryItemView* view = _view.Get();
    if (!view) return;
    // Injection comes first so that SetUp runs with the view's services in place.
    if (_context && _context->ObjectResolver)
        engine::InjectHierarchy(*_context->ObjectResolver, view->GetObject());
    view->SetUp(item);
    // A reused cell may still carry the mark of the item it showed before.
    view->SetSelectionActive(false);
}

void CollectablesGridElement::TrySelect() {
    CollectablesInventoryItemView* view = _view.Get();
    // A tap on the cell already marked is ignored, so it does not open the window again.
    if (!_context || (view && view->SelectionActive())) return;
    _context->Select(_item);
}

void CollectablesGridElement::OnSelected(const CollectablesInventoryItem& item) {
    // The empty item sent by ClearSelection matches no cell, not even one that has no item yet, so
    // each mark goes out.
    const bool mine = !item.Empty() && item == _item;
    if (CollectablesInventoryItemView* view = _view.Get()) view->SetSelectionActive(mine);
    if (!mine || !_context || !_context->UiWindowsManager) return;
    CollectablesInfoView& info = _context->UiWindowsManager->Show<CollectablesInfoView>();
    info.SetUp(item);
}

void CollectablesGrid::SetupCellTemplate() {
    engine::RecyclingView* view = _view.Get();
    // Both Awake and UpdateContents come here, and the first call that finds a view does the work.
    // Without a view the flag stays false, so a later call can try again.
    if (!view || _cellTemplateSet) return;
    _cellTemplateSet = true;
    if (CollectablesGridElement* cell = _prototype.Get()) {
        cell->GetObject().SetActive(false);
        view->SetCellTemplate(&cell->GetObject());
    }
    view->SetCellFactory([this](engine::Transform& parent) -> engine::SceneObject& {
        const engine::SceneObject& original = *_view.Get()->CellTemplate();
        engine::SceneObject& copy = _context.ObjectResolver
                                        ? engine::Instantiate(*_context.ObjectResolver, original, &parent)
                                        : engine::Instantiate(original, &parent);
        if (auto* element = copy.GetComponent<CollectablesGridElement>()) element->SetContext(_context);
        return copy;
    });
    view->SetCellBinder([this](engine::SceneObject& cell, int index) { Bind(cell, index); });
}

void CollectablesGrid::Bind(engine::SceneObject& cell, int index) {
    cell.SetName("CollectableCell" + std::to_string(index));
    if (index < 0 || index >= static_cast<int>(_content.size())) return;
    if (auto* element = cell.GetComponent<CollectablesGridElement>()) {
        element->SetContext(_context);
        element->SetItem(_content[static_cast<std::size_t>(index)]);
    }
}

void CollectablesGrid::UpdateContents(std::vector<CollectablesInventoryItem> items) {
    SetupCellTemplate();
    _content = std::move(items);
    if (engine::RecyclingView* view = _view.Get()) {
        // With an equal count the new items need just a refresh of the cells; a different count is
        // passed on to the view.
        if (view->ItemCount() == static_cast<int>(_content.size()))
            view->Refresh();
        else
            view->SetItemCount(static_cast<int>(_content.size()));
    }
}

void CollectablesGrid::ClearSelection() {
    if (_context.SelectItem.empty()) return;
    _context.Select(CollectablesInventoryItem{});
}

void CollectablesGrid::FocusOnElement(int index) {
    // Selecting needs a valid index and at least one listening cell; otherwise the call does
    // nothing.
    if (index < 0 || index >= static_cast<int>(_content.size()) || _context.SelectItem.empty()) return;
    _context.Select(_content[static_cast<std::size_t>(index)]);
}

}  // namespace game
