#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Data/Idle/Inventory/InventoryTabType.h"
#include "game/UI/Framework/Idle/Meta/IForceOpenTab.h"
#include "game/UI/Inventory/InventoryTab.h"

namespace game {

class InventoryPoiHelper;
class MetaScreen;
class UiWindowsManager;
class UnSeenResourcesModule;

// The inventory window's sub-tab bar. Selecting a tab shows it and hides the others, then tells the
// listeners in the order they were added, the bar's own step (the meta screen's navigation) first;
// re-selecting the current tab tells them again. It opens the sub-tab a ForceOpenInventoryTab names.
// Two tabs of one type are refused when the bar wakes, naming the template's field. The tabs from the
// rarity roll to the collectables show the inventory's badges; opening a tab marks it seen.
class InventoryTabs : public engine::Component, public engine::Injectable<InventoryTabs> {
public:
    static constexpr std::string_view TypeName = "InventoryTabs";
    using Listener = std::function<void(InventoryTab&)>;

    std::vector<engine::Ref<InventoryTab>> _tabs;

    void Inject(UiWindowsManager* windows, engine::ISubscriber<IForceOpenTab>* openTab,
                InventoryPoiHelper* poiHelper = nullptr, UnSeenResourcesModule* unSeen = nullptr);

    void Awake() override;
    void OnDestroy() override;

    // Selects the first tab of that type; NotSpecified or a type without a tab does nothing.
    void ForceOpenTab(InventoryTabType type);
    // ForceOpenTab of a ForceOpenInventoryTab; other navigation messages are not this bar's.
    void OpenInventoryTab(const IForceOpenTab& message);
    void AddTabChangedListener(Listener listener) { _listeners.push_back(std::move(listener)); }

    InventoryTabType CurrentTab() const { return _currentTab; }
    InventoryTab* GetTab(InventoryTabType type) const;

    template <class V>
    void Visit(V& v) {
        v("_tabs", _tabs);
    }

private:
    void Init();
    void Select(InventoryTab& tab);
    void OnTabChanged(InventoryTab& tab);

    UiWindowsManager* _windows = nullptr;
    engine::ISubscriber<IForceOpenTab>* _openTab = nullptr;
    InventoryPoiHelper* _poiHelper = nullptr;
    UnSeenResourcesModule* _unSeen = nullptr;
    std::optional<engine::Subscription> _openTabSubscription;
    std::vector<Listener> _listeners;
    InventoryTabType _currentTab = InventoryTabType::NotSpecified;
    bool _initialised = false;
};

}  // namespace game
