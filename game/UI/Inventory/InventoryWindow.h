#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentEvents.h"
#include "game/Progress/Equipment/LockedPartsModule/LockedPartEvents.h"
#include "game/Progress/Equipment/Parts/PartEvents.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/UI/Inventory/CollectablesGrid.h"
#include "game/UI/Inventory/GameResourcesGrid.h"
#include "game/UI/Inventory/InventoryDefaultView.h"
#include "game/UI/Inventory/InventorySortingOptions.h"
#include "game/UI/Inventory/InventoryTabs.h"

namespace game {

class IAnalyticsProvider;

// The page of the meta screen's Inventory tab: the sub-tabs with their contents over the shared parts
// grid. Every show reports "ScreenOpened" and opens the storage tab; an upgrade request from a part
// info window opens the upgrade tab with the part in its main slot. The grid is rebuilt on changes of
// the wallet, the equipment, a rarity or a lock while the window is active.
class InventoryWindow : public engine::Component, public engine::Injectable<InventoryWindow> {
public:
    static constexpr std::string_view TypeName = "InventoryWindow";

    engine::Ref<GameResourcesGrid> _grid;
    engine::Ref<engine::SceneObject> _defaultViewButtons;
    engine::Ref<engine::SceneObject> _upgradeViewButtons;
    engine::Ref<InventoryDefaultView> _defaultInventoryView;
    engine::Ref<InventoryTabs> _inventoryTabs;
    engine::Ref<InventorySortingOptions> _sortingOptions;
    engine::Ref<CollectablesGrid> _collectablesGrid;
    std::vector<engine::Ref<engine::Button>> _backFromUpgradeViewBtn;

    void Inject(IAnalyticsProvider* analytics, engine::ISubscriber<GameResourceCountChanged>* resources,
                engine::ISubscriber<RarityChanged>* rarity, engine::ISubscriber<LockedPartEvent>* lockedPart,
                engine::ISubscriber<EquipmentChanged>* equipmentChanged);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override { _subscriptions.clear(); }

    void SwitchInventoryView(InventoryTabType type);
    // Opens the upgrade tab and, a frame later, offers the part to its screen.
    void UpgradePart(const ResourceData& part);
    // Rebuilds the grid's list, only while the window is active.
    void UpdateInventoryView();
    // The parts the grid shows on the current tab, in the order of the sorting options: on the storage
    // tab the wallet's parts, on the other part tabs the equipped parts first.
    std::vector<ResourceData> GetPartsToDisplay() const;

    template <class V>
    void Visit(V& v) {
        v("_grid", _grid);
        v("_defaultViewButtons", _defaultViewButtons);
        v("_upgradeViewButtons", _upgradeViewButtons);
        v("_defaultInventoryView", _defaultInventoryView);
        v("_inventoryTabs", _inventoryTabs);
        v("_sortingOptions", _sortingOptions);
        v("_collectablesGrid", _collectablesGrid);
        v("_backFromUpgradeViewBtn", _backFromUpgradeViewBtn);
    }

private:
    void InventoryOnTabChanged(InventoryTab& tab);

    IAnalyticsProvider* _analytics = nullptr;
    engine::ISubscriber<GameResourceCountChanged>* _resources = nullptr;
    engine::ISubscriber<RarityChanged>* _rarity = nullptr;
    engine::ISubscriber<LockedPartEvent>* _lockedPart = nullptr;
    engine::ISubscriber<EquipmentChanged>* _equipmentChanged = nullptr;
    std::vector<engine::Subscription> _subscriptions;
    std::optional<ResourceData> _pendingUpgrade;
    int _pendingFrames = 0;
};

}  // namespace game
