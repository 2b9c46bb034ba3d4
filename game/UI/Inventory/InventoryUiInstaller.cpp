/*
 * Two static steps hand the inventory screens to the game's installation: one adds the badge
 * helper to the meta scene's container, the other lists the component classes by type. Neither
 * keeps state.
 */
#include "game/UI/Inventory/InventoryUiInstaller.h"

#include "engine/di/ContainerBuilder.h"

#include "game/UI/Inventory/CollectablesGrid.h"
#include "game/UI/Inventory/CollectablesInfoView.h"
#include "game/UI/Inventory/EquipmentSlot.h"
#include "game/UI/Inventory/FilterToggle.h"
#include "game/UI/Inventory/GameResourceInventoryElement.h"
#include "game/UI/Inventory/GameResourcesGrid.h"
#include "game/UI/Inventory/InventoryDefaultView.h"
#include "game/UI/Inventory/InventoryPoiHelper.h"
#include "game/UI/Inventory/InventorySortingOptions.h"
#include "game/UI/Inventory/InventoryTab.h"
#include "game/UI/Inventory/InventoryTabs.h"
#include "game/UI/Inventory/InventoryUpgradeSlot.h"
#include "game/UI/Inventory/InventoryUpgradeView.h"
#include "game/UI/Inventory/InventoryWindow.h"
#include "game/UI/Inventory/PartInfoWindow.h"
#include "game/UI/Inventory/StatDescription.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void InventoryUiInstaller::InstallInventoryUi(const FeatureRows& rows) {
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        // InventoryTabs takes this helper through Inject as a pointer that defaults to null and
        // skips its badge work without it, so the tab badges depend on this registration. The
        // scoped lifespan ties the helper to its container scope.
        builder.RegisterEntryPoint<InventoryPoiHelper>(engine::Lifespan::Scoped).AsSelf();
    });
}

void InventoryUiInstaller::RegisterInventoryUiTypes(FeatureTypes& types) {
    // The rows cover the pieces within a screen, such as slots and grid elements, as well as the
    // windows, so a new component class gets its own row.
    types.Component<InventoryTab>();
    types.Component<InventoryTabs>();
    types.Component<GameResourcesGrid>();
    types.Component<GameResourceInventoryElement>();
    types.Component<EquipmentSlot>();
    types.Component<InventoryDefaultView>();
    types.Component<StatDescription>();
    types.Component<PartInfoWindow>();
    types.Component<InventoryUpgradeSlot>();
    types.Component<InventoryUpgradeView>();
    types.Component<InventoryWindow>();
    types.Component<FilterToggle>();
    types.Component<InventorySortingOptions>();
    types.Component<CollectablesGrid>();
    types.Component<CollectablesGridElement>();
    types.Component<CollectablesInventoryItemView>();
    types.Component<CollectablesInfoView>();
}

}  // namespace game
