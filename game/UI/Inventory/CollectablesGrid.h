#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingView.h"
#include "game/UI/Inventory/CollectablesInventoryItem.h"
#include "game/UI/Inventory/CollectablesInventoryItemView.h"
#include "game/UI/Inventory/GameResourcesGrid.h"

namespace engine {
class Container;
}

namespace game {

class CollectablesGrid;
class UiWindowsManager;

// What the collection grid and its cells share: the selection every cell listens to, the window manager
// and the resolver that injects the cells' views.
struct CollectablesGridContext {
    std::vector<std::function<void(const CollectablesInventoryItem&)>*> SelectItem;
    game::UiWindowsManager* UiWindowsManager = nullptr;
    engine::Container* ObjectResolver = nullptr;

    void Select(const CollectablesInventoryItem& item) {
        const auto listeners = SelectItem;
        for (auto* listener : listeners) (*listener)(item);
    }
};

// One cell of the collection grid: a tap selects its set, every other cell deselects, and the selected
// cell opens the set's info window.
class CollectablesGridElement : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CollectablesGridElement";

    engine::Ref<CollectablesInventoryItemView> _view;

    void SetContext(CollectablesGridContext& context);
    void SetItem(const CollectablesInventoryItem& item);
    const CollectablesInventoryItem& Item() const { return _item; }
    void Start() override;
    void OnDestroy() override;
    void TrySelect();

    template <class V>
    void Visit(V& v) {
        v("_view", _view);
    }

private:
    void OnSelected(const CollectablesInventoryItem& item);

    CollectablesGridContext* _context = nullptr;
    CollectablesInventoryItem _item;
    std::function<void(const CollectablesInventoryItem&)> _listener;
    bool _listening = false;
};

// The scrolling grid of the inventory's collection tab: one cell per live event's collectable set.
class CollectablesGrid : public engine::Component,
                         public IInventoryGrid,
                         public engine::Injectable<CollectablesGrid> {
public:
    static constexpr std::string_view TypeName = "CollectablesGrid";

    engine::Ref<engine::RecyclingView> _view;
    engine::Ref<CollectablesGridElement> _prototype;

    void Inject(UiWindowsManager* windows, engine::Container& objectResolver) {
        _context.UiWindowsManager = windows;
        _context.ObjectResolver = &objectResolver;
    }
    void Awake() override { SetupCellTemplate(); }
    void SetupCellTemplate();

    InventoryTabType TabType() const override { return InventoryTabType::CollectablesView; }
    void ClearSelection() override;
    void FocusOnElement(int index) override;

    void UpdateContents(std::vector<CollectablesInventoryItem> items);
    const std::vector<CollectablesInventoryItem>& CachedContent() const { return _content; }
    CollectablesGridContext& Context() { return _context; }

    template <class V>
    void Visit(V& v) {
        v("_view", _view);
        v("_prototype", _prototype);
    }

private:
    void Bind(engine::SceneObject& cell, int index);

    CollectablesGridContext _context;
    std::vector<CollectablesInventoryItem> _content;
    bool _cellTemplateSet = false;
};

}  // namespace game
