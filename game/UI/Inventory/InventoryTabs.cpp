/*
 * Runs a bar of tabs of which one is selected at a time. Clicks, ForceOpenTab calls and navigation
 * messages all end in Select, which switches the tabs' looks, records the current type, updates
 * the seen state and badges, sets the navigation bar and then calls the listeners. Wiring happens
 * once in Init, whichever of Awake and ForceOpenTab comes first, so Inject has to run before both
 * for the badges and messages to be connected.
 */
#include "game/UI/Inventory/InventoryTabs.h"

#include <set>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/GameResources/UnSeenResourcesModule.h"
#include "game/UI/Framework/Idle/Meta/ForceOpenTabs.h"
#include "game/UI/Framework/Idle/Meta/MetaScreen.h"
#include "game/UI/Inventory/InventoryPoiHelper.h"

namespace game {

void InventoryTabs::Inject(UiWindowsManager* windows, engine::ISubscriber<IForceOpenTab>* openTab,
                           InventoryPoiHelper* poiHelper, UnSeenResourcesModule* unSeen) {
    _windows = windows;
    _openTab = openTab;
    _poiHelper = poiHelper;
    _unSeen = unSeen;
}

void InventoryTabs::Awake() {
    // GetTab returns the first tab of a type, so a second one could never be reached by type; both
    // checks throw before Awake wires anything.
    std::set<InventoryTabType> seen;
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        InventoryTab* tab = _tabs[i].Get();
        if (!tab)
            throw engine::InvalidOperationException("The InventoryWindow template's InventoryTabs._tabs[" +
                                                    std::to_string(i) + "] names no InventoryTab");
        if (!seen.insert(tab->TabType).second)
            throw engine::InvalidOperationException(
                "The InventoryWindow template's InventoryTabs._tabs hold two tabs of type " +
                std::string(engine::EnumToString(tab->TabType)));
    }
    Init();
}

void InventoryTabs::Init() {
    // ForceOpenTab also calls this, possibly ahead of Awake; without the flag a second run would
    // add another click listener to each tab, and one click would select twice.
    if (_initialised) return;
    _initialised = true;
    for (const engine::Ref<InventoryTab>& ref : _tabs)
        if (InventoryTab* tab = ref.Get()) {
            tab->Subscribe([this](InventoryTab& clicked) { Select(clicked); });
            // Storage and upgrade carry no badge of their own: new parts light the hub's button only.
            const bool badged = tab->TabType >= InventoryTabType::CraftRarityView &&
                                tab->TabType <= InventoryTabType::CollectablesView;
            // The range test leans on the declaration order of InventoryTabType: a value inserted
            // between its two ends gets a badge subscription as well.
            if (_poiHelper && badged) _poiHelper->SubscribeToTabPoiChange(*tab);
        }
    if (_openTab)
        _openTabSubscription.emplace(
            _openTab->Subscribe([this](const IForceOpenTab& message) { OpenInventoryTab(message); }));
}

void InventoryTabs::OnDestroy() {
    // Ends the message subscription, whose callback captures `this`.
    _openTabSubscription.reset();
}

InventoryTab* InventoryTabs::GetTab(InventoryTabType type) const {
    for (const engine::Ref<InventoryTab>& ref : _tabs)
        if (InventoryTab* tab = ref.Get(); tab && tab->TabType == type) return tab;
    return nullptr;
}

void InventoryTabs::ForceOpenTab(InventoryTabType type) {
    if (type == InventoryTabType::NotSpecified) return;
    Init();
    if (InventoryTab* tab = GetTab(type)) Select(*tab);
}

void InventoryTabs::OpenInventoryTab(const IForceOpenTab& message) {
    if (const auto* inventory = dynamic_cast<const ForceOpenInventoryTab*>(&message))
        ForceOpenTab(inventory->InventoryTab);
}

void InventoryTabs::Select(InventoryTab& selected) {
    for (const engine::Ref<InventoryTab>& ref : _tabs)
        if (InventoryTab* tab = ref.Get()) tab->SetActive(tab == &selected);
    // Set before the listeners run, so that CurrentTab already names the new tab when they ask.
    _currentTab = selected.TabType;
    if (_unSeen) _unSeen->MarkTabSeen(selected.TabType);
    // The roll's badge stays off until the next prism gain recomputes it.
    if (_poiHelper && selected.TabType == InventoryTabType::CraftRarityView)
        _poiHelper->ForceSetTabPoiState(InventoryTabType::CraftRarityView, false);
    OnTabChanged(selected);
    // A listener may select another tab; the copy keeps the walk valid.
    const std::vector<Listener> listeners = _listeners;
    for (const Listener& listener : listeners) listener(selected);
}

void InventoryTabs::OnTabChanged(InventoryTab& tab) {
    MetaScreen* metaScreen = _windows ? _windows->Get<MetaScreen>() : nullptr;
    if (metaScreen) metaScreen->SetNavigationVisible(InventoryTabsUtils::NavigationActive(tab.TabType));
}

}  // namespace game
