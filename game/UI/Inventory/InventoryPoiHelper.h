#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/IDisposable.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Data/Idle/Inventory/InventoryTabType.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Utils/Event.h"

namespace game {

class ILocksResolver;
class InventoryTab;
class InventoryTabsLockConfig;
class PetController;
class PetSkinsModule;
class RarityCraftModule;
struct InventoryTabConstrain;
class UnSeenResourcesModule;

// The badges of the inventory: one state per sub-tab (new parts in storage, an affordable rarity roll,
// pets to upgrade, new collectables, a newly opened tab) and the combined badge of the hub's inventory
// button. Lives with the meta scene; the state is rebuilt at each start from the unseen marks, which
// are the saved part.
class InventoryPoiHelper final : public engine::IStartEntry, public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<engine::IStartEntry, engine::IDisposable>;
    using Dependencies = engine::TypeList<engine::ISubscriber<GameResourceCountChanged>&,
                                          engine::ISubscriber<UnSeenChangedEvent>&,
                                          const InventoryTabsLockConfig&, RarityCraftModule&, ILocksResolver&,
                                          UnSeenResourcesModule&, PetController&, PetSkinsModule&>;

    InventoryPoiHelper(engine::ISubscriber<GameResourceCountChanged>& resourceChanged,
                       engine::ISubscriber<UnSeenChangedEvent>& unSeenChanged,
                       const InventoryTabsLockConfig& tabsLockConfig, RarityCraftModule& rarityCraft,
                       ILocksResolver& locks, UnSeenResourcesModule& unSeen, PetController& pets,
                       PetSkinsModule& petSkins);
    ~InventoryPoiHelper() override;

    void Start() override;
    void Dispose() override;

    // Recomputes one tab's badge; a change is told to the tab's listeners, then the navigation badge's.
    void CheckPoi(InventoryTabType tab);
    void CheckStoragePoi() { CheckPoi(InventoryTabType::StorageView); }
    void CheckCraftRarityPoi() { CheckPoi(InventoryTabType::CraftRarityView); }
    void CheckTransferPoi() { CheckPoi(InventoryTabType::TransferView); }
    void CheckCollectablePoi() { CheckPoi(InventoryTabType::CollectablesView); }
    // The pets tab's badge, then the pet screens' listeners.
    void CheckPetsPoi();

    // What the tab's badge should show now.
    bool PoiForType(InventoryTabType tab);
    // Whether the tab's wave lock (if it has one) is open; `constraint` is that entry or null.
    bool TabUnlocked(InventoryTabType tab, const InventoryTabConstrain*& constraint);
    // Some unlocked tab whose badge counts for navigation shows its badge.
    bool NavigationPoi();
    // Sets the state and tells both kinds of listeners even when it did not change.
    void ForceSetTabPoiState(InventoryTabType tab, bool state);

    // The tab's badge follows its state from now on, while the tab exists.
    void SubscribeToTabPoiChange(InventoryTab& tab);
    // The object follows the navigation badge from now on, while it exists.
    void SubscribeToGlobalPoiChange(engine::SceneObject& badge);
    // `action` runs now and after each pets badge check.
    void SubscribeToPetPoiChange(std::function<void()> action);

    // The last computed state of a tab, none before its first check.
    std::optional<bool> TabState(InventoryTabType tab) const;

private:
    engine::ISubscriber<GameResourceCountChanged>& _resourceChanged;
    engine::ISubscriber<UnSeenChangedEvent>& _unSeenChanged;
    const InventoryTabsLockConfig& _tabsLockConfig;
    RarityCraftModule& _rarityCraft;
    ILocksResolver& _locks;
    UnSeenResourcesModule& _unSeen;
    PetController& _pets;
    PetSkinsModule& _petSkins;

    std::map<InventoryTabType, bool> _poiState;
    Event<InventoryTabType, bool> _tabPoiValueChanged;
    Event<bool> _globalPoiValueChanged;
    Event<> _petPoiChanged;
    engine::Subscription _resourceSub;
    engine::Subscription _unSeenSub;
    Event<>::Subscription _petSkinsSub;
    // The listeners' own subscriptions, kept until the helper is disposed.
    std::vector<Event<InventoryTabType, bool>::Subscription> _tabListeners;
    std::vector<Event<bool>::Subscription> _globalListeners;
    std::vector<Event<>::Subscription> _petListeners;
};

}  // namespace game
