#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RecyclingView.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Data/Idle/Inventory/InventoryTabType.h"

namespace engine {
class Container;
}

namespace game {

class GameResourceInventoryElement;
class UiWindowsManager;

// A grid of the inventory: its sub-tab, its selection and the element to focus.
class IInventoryGrid {
public:
    virtual ~IInventoryGrid() = default;
    virtual InventoryTabType TabType() const = 0;
    virtual void ClearSelection() = 0;
    virtual void FocusOnElement(int index) = 0;
};

// The scrolling grid of owned parts of the inventory's part tabs. Only the cells in sight exist (the
// recycling view); every cell draws itself from the context shared by all of them, so a reused cell
// shows the selection and the highlight of the part it now holds. In single-tap mode a tap opens the
// part info window; in selection mode the active screen's SelectClick decides whether the part becomes
// selected. Cells are named PartCell0, PartCell1... after the position of the part they show.
class GameResourcesGrid : public engine::Component,
                          public IInventoryGrid,
                          public engine::Injectable<GameResourcesGrid> {
public:
    static constexpr std::string_view TypeName = "GameResourcesGrid";

    // Shared by all cells.
    struct GameResourceGridContext {
        std::function<void(const ResourceData&)> equipClick;
        std::vector<std::function<void()>> equipClickHighlight;
        UiWindowsManager* uiWindowsManager = nullptr;
        engine::Container* objectResolver = nullptr;
        bool isSelectionOn = false;
        std::function<bool(const ResourceData&)> selectClick;
        std::function<void(const ResourceData&)> upgradeClick;
        std::function<void(const ResourceData&)> selectInDefaultViewClick;
        engine::Guid highlightedItem;
        std::vector<engine::Guid> selectedItems;
    };

    engine::Ref<engine::RecyclingView> _view;
    engine::Ref<GameResourceInventoryElement> prototype;
    InventoryTabType _tabType = InventoryTabType::StorageView;

    void Inject(UiWindowsManager* windows, engine::Container& objectResolver);
    void Awake() override;
    // Hands the cell template, the cell factory and the binder to the recycling view (once).
    void SetupCellTemplate();

    InventoryTabType TabType() const override { return _tabType; }
    void ClearSelection() override { _context.selectedItems.clear(); }
    // Opens what a tap on the element at `index` opens; nothing for an index beyond the shown list.
    void FocusOnElement(int index) override;

    // Shows the list in its order.
    void UpdateContents(std::vector<ResourceData> items);
    const std::vector<ResourceData>& CachedContent() const { return _content; }

    GameResourceGridContext& Context() { return _context; }
    void SetSelectionOn(bool on) { _context.isSelectionOn = on; }
    // Selects or unselects one part's cell (and its id) as if the screen had tapped it.
    void SwitchSelection(const ResourceData& part, bool on);
    // No part pulses for equipping any more.
    void DisableEquipHighlight();
    void RaiseEquipHighlight();
    // The part pulses for equipping (every other stops) and the equip callback gets it.
    void EquipPart(const ResourceData& part);
    // The cell showing the part, when it is in sight.
    GameResourceInventoryElement* CellOf(const engine::Guid& guid) const;
    // The cell showing the element at `index`, when it is in sight.
    GameResourceInventoryElement* CellAt(int index) const;

    template <class V>
    void Visit(V& v) {
        v("_view", _view);
        v("prototype", prototype);
        v("_tabType", _tabType);
    }

private:
    void Bind(engine::SceneObject& cell, int index);

    GameResourceGridContext _context;
    std::vector<ResourceData> _content;
    engine::Container* _resolver = nullptr;
    bool _cellTemplateSet = false;
};

}  // namespace game
