/*
 * Keeps a cached badge state for each inventory tab and tells listeners when one changes. Messages
 * about resources, unseen marks and pet skins lead to CheckPoi, which recomputes a tab through
 * PoiForType, compares it with _poiState and then raises the tab event followed by the combined
 * one. Start subscribes and makes the first pass over the tabs. Widgets that register get the
 * current value at once and later changes through the events, until Dispose drops all the
 * subscriptions.
 */
#include "game/UI/Inventory/InventoryPoiHelper.h"

#include <utility>

#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Inventory/InventoryTabsLockConfig.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Equipment/Parts/RarityCraftModule.h"
#include "game/Progress/GameResources/UnSeenResourcesModule.h"
#include "game/Progress/Pets/PetController.h"
#include "game/Progress/Pets/PetSkinsModule.h"
#include "game/UI/Inventory/InventoryTab.h"

namespace game {

InventoryPoiHelper::InventoryPoiHelper(engine::ISubscriber<GameResourceCountChanged>& resourceChanged,
                                       engine::ISubscriber<UnSeenChangedEvent>& unSeenChanged,
                                       const InventoryTabsLockConfig& tabsLockConfig,
                                       RarityCraftModule& rarityCraft, ILocksResolver& locks,
                                       UnSeenResourcesModule& unSeen, PetController& pets,
                                       PetSkinsModule& petSkins)
    : _resourceChanged(resourceChanged),
      _unSeenChanged(unSeenChanged),
      _tabsLockConfig(tabsLockConfig),
      _rarityCraft(rarityCraft),
      _locks(locks),
      _unSeen(unSeen),
      _pets(pets),
      _petSkins(petSkins) {}

// The handlers made in Start capture this, so they must not outlive the object. Dispose may
// already have run by now, so its steps have to stand being repeated.
InventoryPoiHelper::~InventoryPoiHelper() {
    Dispose();
}

void InventoryPoiHelper::Start() {
    // Any change of a pet resource rechecks the pets, while prisms cause a check only when their
    // count grows: a Diff of 5 rechecks the rarity tab, a Diff of -5 does nothing here.
    _resourceSub = _resourceChanged.Subscribe([this](const GameResourceCountChanged& change) {
        if (dynamic_cast<const PetConfig*>(change.Resource))
            CheckPetsPoi();
        else if (dynamic_cast<const PrismResource*>(change.Resource) && change.Diff > 0)
            CheckPoi(InventoryTabType::CraftRarityView);
    });
    _unSeenSub = _unSeenChanged.Subscribe([this](const UnSeenChangedEvent&) {
        CheckPoi(InventoryTabType::CollectablesView);
        CheckPetsPoi();
        CheckPoi(InventoryTabType::TransferView);
        CheckPoi(InventoryTabType::StorageView);
    });
    _petSkinsSub = _petSkins.OnStateChanged.Subscribe([this] { CheckPetsPoi(); });
    CheckPoi(InventoryTabType::CraftRarityView);
    CheckPetsPoi();
    CheckPoi(InventoryTabType::CollectablesView);
    CheckPoi(InventoryTabType::TransferView);
    CheckPoi(InventoryTabType::StorageView);
}

void InventoryPoiHelper::Dispose() {
    _tabListeners.clear();
    _globalListeners.clear();
    _petListeners.clear();
    _tabPoiValueChanged.Clear();
    _globalPoiValueChanged.Clear();
    _petPoiChanged.Clear();
    _petSkinsSub.Dispose();
    _resourceSub.Dispose();
    _unSeenSub.Dispose();
}

void InventoryPoiHelper::CheckPoi(InventoryTabType tab) {
    // A tab seen for the first time is entered as false, so a first result of false stays silent
    // but still makes TabState return a value. Map references survive insertions, so stored
    // remains valid.
    bool& stored = _poiState.try_emplace(tab, false).first->second;
    const bool value = PoiForType(tab);
    if (value == stored) return;
    // Stored before the events go out, because NavigationPoi reads _poiState and would otherwise
    // combine the old value.
    stored = value;
    _tabPoiValueChanged.Invoke(tab, value);
    _globalPoiValueChanged.Invoke(NavigationPoi());
}

void InventoryPoiHelper::CheckPetsPoi() {
    CheckPoi(InventoryTabType::PetsView);
    _petPoiChanged.Invoke();
}

bool InventoryPoiHelper::TabUnlocked(InventoryTabType tab, const InventoryTabConstrain*& constraint) {
    constraint = _tabsLockConfig.HasConstrain(tab);
    if (!constraint) return true;
    return _locks.IsUnlocked(constraint->LockByWave.get());
}

// The lock comes first, so a locked tab never shows a badge, whatever is new inside it.
bool InventoryPoiHelper::PoiForType(InventoryTabType tab) {
    const InventoryTabConstrain* constraint = nullptr;
    if (!TabUnlocked(tab, constraint)) return false;
    // A tab that a wave opened carries a badge until it is first opened.
    if (constraint && constraint->LockByWave && !_unSeen.TabSeen(constraint->TabType)) return true;
    switch (tab) {
        case InventoryTabType::StorageView:
            return _unSeen.AnyNew();
        case InventoryTabType::CraftRarityView:
            return _rarityCraft.CanRoll();
        case InventoryTabType::PetsView:
            return _pets.PetPoiActive() || _petSkins.CanUpgradeAnySkin();
        case InventoryTabType::CollectablesView:
            return _unSeen.AnyNewCollectable();
        // TransferView ends up here, so its computed badge can come only from the newly opened
        // rule above.
        default:
            return false;
    }
}

bool InventoryPoiHelper::NavigationPoi() {
    for (const auto& [tab, state] : _poiState) {
        if (!state) continue;
        const InventoryTabConstrain* constraint = nullptr;
        // The lock is asked again because the cached state may date from before a change of the
        // lock.
        if (!TabUnlocked(tab, constraint)) continue;
        if (!constraint || constraint->AffectsNavigationPoi) return true;
    }
    return false;
}

void InventoryPoiHelper::ForceSetTabPoiState(InventoryTabType tab, bool state) {
    // Replaces the cached value without computing it. The next CheckPoi compares against this one,
    // so a forced true goes back to false if PoiForType says false.
    _poiState[tab] = state;
    _tabPoiValueChanged.Invoke(tab, state);
    _globalPoiValueChanged.Invoke(NavigationPoi());
}

void InventoryPoiHelper::SubscribeToTabPoiChange(InventoryTab& tab) {
    // The listener stays in _tabListeners until Dispose and may outlast the tab, so it holds a Ref
    // and looks the tab up on each call.
    engine::Ref<InventoryTab> ref(&tab);
    _tabListeners.push_back(_tabPoiValueChanged.Subscribe([ref](InventoryTabType type, bool state) {
        InventoryTab* alive = ref.Get();
        if (alive && alive->TabType == type) alive->SetPoiActive(state);
    }));
    tab.SetPoiActive(TabState(tab.TabType).value_or(false));
}

void InventoryPoiHelper::SubscribeToGlobalPoiChange(engine::SceneObject& badge) {
    engine::Ref<engine::SceneObject> ref(&badge);
    _globalListeners.push_back(_globalPoiValueChanged.Subscribe([ref](bool value) {
        if (engine::SceneObject* alive = ref.Get()) alive->SetActive(value);
    }));
    badge.SetActive(NavigationPoi());
}

void InventoryPoiHelper::SubscribeToPetPoiChange(std::function<void()> action) {
    // Calling an empty std::function throws, so it is turned away before it can be stored or run.
    if (!action) return;
    _petListeners.push_back(_petPoiChanged.Subscribe(action));
    action();
}

std::optional<bool> InventoryPoiHelper::TabState(InventoryTabType tab) const {
    auto found = _poiState.find(tab);
    if (found == _poiState.end()) return std::nullopt;
    return found->second;
}

}  // namespace game
