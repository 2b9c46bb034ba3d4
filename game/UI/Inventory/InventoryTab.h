#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/Data/Idle/Inventory/InventoryTabType.h"

namespace game {

// One sub-tab of the inventory window: its select button, its selected and unselected looks, the
// content it shows while selected and its badge. Objects left unassigned are skipped.
class InventoryTab : public engine::Component {
public:
    static constexpr std::string_view TypeName = "InventoryTab";

    InventoryTabType TabType = InventoryTabType::NotSpecified;
    engine::Ref<engine::SceneObject> _active;
    engine::Ref<engine::SceneObject> _inactive;
    engine::Ref<engine::SceneObject> _disabled;
    engine::Ref<engine::SceneObject> _controlledHolder;
    engine::Ref<engine::SceneObject> _poi;
    engine::Ref<engine::Button> _selectTab;

    // Shows the selected look and the content, or the unselected look.
    void SetActive(bool isActive);
    // `onClick` runs on every click of the select button until the tab is destroyed.
    void Subscribe(std::function<void(InventoryTab&)> onClick);
    void SetPoiActive(bool active);

    template <class V>
    void Visit(V& v) {
        v("TabType", TabType);
        v("_active", _active);
        v("_inactive", _inactive);
        v("_disabled", _disabled);
        v("_controlledHolder", _controlledHolder);
        v("_poi", _poi);
        v("_selectTab", _selectTab);
    }
};

// Which sub-tabs keep the meta screen's navigation bar and the parts grid's single-tap mode.
struct InventoryTabsUtils {
    static bool NavigationActive(InventoryTabType type) {
        return type == InventoryTabType::StorageView || type == InventoryTabType::PetsView ||
               type == InventoryTabType::CollectablesView;
    }
    static bool FocusOnFirstElementOnTabChanged(InventoryTabType type) {
        return type == InventoryTabType::CollectablesView;
    }
};

}  // namespace game
