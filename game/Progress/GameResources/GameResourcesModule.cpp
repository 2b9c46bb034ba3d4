/*
 * Changes and reads two stores in the shared GameResourcesState: balances keyed by resource id,
 * and a list of item records told apart by Guid. Add by name looks up the definition and branches
 * on IUnStackableItem, so it makes either one new record per copy or a single change of a balance.
 * Paying a price goes in two steps: the TrySpend overloads ask HasEnough, then Spend subtracts
 * without asking again. The state is changed before the publishers run, so a subscriber that calls
 * Count during an event reads the new figure. Entries without a definition stay stored, and the
 * listing methods skip them.
 */
#include "game/Progress/GameResources/GameResourcesModule.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/di/TypeId.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/IResourceRefundable.h"
#include "game/Data/GameResources/IUnStackableItem.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Data/Idle/Pets/PetInventoryData.h"
#include "game/Data/Prices/IPriceData.h"
#include "game/Data/Prices/IPriceElement.h"
#include "game/Data/Rewards/IRewardCellData.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/Progress/GameResources/UnSeenResourcesModule.h"
#include "game/Utils/ConvertUtils.h"

namespace game {

// Apart from the state and the type name handed to the base, the arguments are kept as references,
// so those objects must outlive the module.
GameResourcesModule::GameResourcesModule(
    LazyState<GameResourcesState>& state, IDefinitionsProvider& definitionsProvider,
    UnSeenResourcesModule& unSeenResources, IAnalyticsProvider& analytics, engine::Container& resolver,
    ResourceScalingModule& scaling, engine::IPublisher<GameResourceCountChanged>& countChanged,
    engine::IPublisher<UnStackableResourceCountChanged>& itemsChanged,
    engine::IPublisher<UniqueItemReceivedEvent>& uniqueItemReceived,
    engine::IPublisher<RefundableGameResourceCountChanged>& refundableChanged)
    : MetaModuleBase(state, engine::TypeNameOf<GameResourcesModule>()),
      _definitionsProvider(definitionsProvider),
      _unSeenResources(unSeenResources),
      _analytics(analytics),
      _resolver(resolver),
      _scaling(scaling),
      _countChanged(countChanged),
      _itemsChanged(itemsChanged),
      _uniqueItemReceived(uniqueItemReceived),
      _refundableChanged(refundableChanged) {}

void GameResourcesModule::TrackResource(std::string_view eventName, std::string_view id, std::int64_t count,
                                        std::string_view source, std::int64_t balance) {
    // The kept map serves every event but one tracked while another is being sent, which takes its own.
    const auto held = _resourceParameters.Hold();
    AnalyticsParameters& parameters = *held;
    // The kept map may still hold the entries of the previous event, so it is emptied before the
    // four of this one go in.
    parameters.Clear();
    parameters.AddCopy("Resource", id);
    parameters.AddCopy("Quantity", ConvertUtils::AsInt(count));
    parameters.AddCopy("Source", source);
    parameters.AddCopy("CurrentBalance", balance);
    _analytics.TrackEvent(eventName, parameters, AnalyticsNetworkType::DefaultNetworks);
}

// Picks the event by the item's class. A part sends EquipmentReceived with its rarity and stops
// there; a pet sends pet_received to Firebase and then falls through to ResourceReceived as well;
// other items send ResourceReceived alone. Quantity and balance are reported as 1 because the call
// describes one copy.
void GameResourcesModule::TrackUniqueItem(const IInventoryData& item, std::string_view resourceName,
                                          std::string_view source) {
    if (const auto* part = dynamic_cast<const IPartInventoryData*>(&item)) {
        AnalyticsParameters parameters{{"Resource", std::string(resourceName)},
                                       {"Quantity", std::int32_t{1}},
                                       {"Source", std::string(source)},
                                       {"CurrentBalance", std::int64_t{1}},
                                       {"Rarity", engine::EnumToString(part->RarityGrade())}};
        _analytics.TrackEvent("EquipmentReceived", parameters, AnalyticsNetworkType::DefaultNetworks);
        return;
    }
    if (dynamic_cast<const PetInventoryData*>(&item)) {
        AnalyticsParameters pet{{"pet_name", item.DefId()}};
        _analytics.TrackEvent("pet_received", pet, AnalyticsNetworkType::Firebase);
    }
    TrackResource("ResourceReceived", resourceName, 1, source, 1);
}

// The grade matters only for unique items, where it shapes the new record; a balance has no grade.
// With trackEvent false the analytics are left out, but the publications still go out. A count of
// 0 passes the check and ends in a publication with a change of 0.
void GameResourcesModule::Add(std::string_view name, std::int64_t count, game::Grade grade,
                              std::string_view source, bool trackEvent, bool isScaled) {
    if (count < 0) {
        engine::Log::Error("Try add less then zero");
        return;
    }
    const GameResourceBase* res = &_definitionsProvider.Get<GameResourceBase>(name);
    if (const auto* chest = dynamic_cast<const ChestResourceData*>(res);
        chest && chest->OpenTime.Seconds() == 0) {
        engine::Log::Error("Trying to open a chest in GameResourcesModule, use RewardsApplier instead");
    }
    std::string key(name);
    if (const auto* unique = dynamic_cast<const IUnStackableItem*>(res)) {
        // Each copy gets its own Guid, record and item event, while the count event after the
        // branch goes out once for the whole call. Adding 3 copies publishes +1 three times and
        // then a single change of 3. Unlike the overload that takes an inventory record, this path
        // puts no unseen mark on the copies.
        for (std::int64_t i = 0; i < count; ++i) {
            auto item = std::make_shared<UnStackableGameResourceItem>(
                engine::Guid::NewGuid(), unique->ToUnStackableInventoryData(grade, _resolver));
            State().UnStackableResourcesData.push_back(item);
            if (trackEvent) TrackUniqueItem(*item->ItemData, key, source);
            // Published for each pet copy whatever trackEvent says, since game code listens to it
            // rather than analytics.
            if (dynamic_cast<const PetInventoryData*>(item->ItemData.get())) {
                _uniqueItemReceived.Publish(UniqueItemReceivedEvent{ReceivedItemType::Pet});
            }
            _itemsChanged.Publish(UnStackableResourceCountChanged{item, +1});
        }
    } else {
        // Scaling has to come before the balance is looked up: whatever it leaves in res, key and
        // count is what gets credited, tracked and published below.
        if (!isScaled) _scaling.ApplyScaling(res, key, count, true);
        // The index operator creates the entry at 0 on the first add of an id, so no separate
        // check for a new resource is needed.
        std::int64_t& balance = State().ResourcesData[key];
        balance += count;
        if (trackEvent) TrackResource("ResourceReceived", key, count, source, balance);
    }
    _countChanged.Publish(GameResourceCountChanged{res, count, Count(key)});
}

void GameResourcesModule::Add(const GameResourceBase& res, std::int64_t count, game::Grade grade,
                              std::string_view source, bool trackEvent, bool isAlreadyScaled) {
    // Only the id of res is passed on, so the definition is looked up again by that id.
    Add(res.Id(), count, grade, source, trackEvent, isAlreadyScaled);
}

void GameResourcesModule::Add(const IRewardCellData& rewardData, std::string_view source) {
    // The final false means "not scaled yet", so the reward's count still goes through
    // ApplyScaling when the resource is stackable.
    Add(rewardData.Id(), rewardData.Count(), rewardData.Grade(), source, true, false);
}

void GameResourcesModule::AddRange(const std::vector<const IRewardCellData*>& rewards,
                                   std::string_view source) {
    for (const IRewardCellData* reward : rewards) Add(*reward, source);
}

void GameResourcesModule::Add(const ResourceRewardData& resourceRewardData, std::string_view source) {
    // The reward's resource is dereferenced at once, so it must be set before the reward gets
    // here.
    Add(*resourceRewardData.resource, resourceRewardData.resCount, resourceRewardData.grade, source, true,
        false);
}

bool GameResourcesModule::TrySpend(std::string_view name, std::int64_t count, std::string_view source,
                                   bool silently) {
    if (count < 1) {
        engine::Log::Error("Try spend less than zero");
        return false;
    }
    // Count gives 0 for an id without a definition, and count is at least 1 here, so an unknown id
    // returns false and never reaches the Get below.
    if (Count(name) < count) return false;
    const GameResourceBase& res = _definitionsProvider.Get<GameResourceBase>(name);
    // Must stay ahead of the balance lookup: Count can be satisfied by owned copies, and those
    // have no entry in ResourcesData for find to return.
    if (dynamic_cast<const IUnStackableItem*>(&res)) {
        engine::Log::Error("Try spend less unstackable item");
        return false;
    }
    // The entry is sure to exist: for a stackable resource, a Count of 1 or more can only have
    // come from this map.
    std::int64_t& balance = State().ResourcesData.find(name)->second;
    balance -= count;
    // The silent flag holds back the publication alone; the analytics event is sent either way.
    // Spending 4 from a balance of 10 publishes -4 and 6, and tracks a quantity of 4.
    if (!silently) _countChanged.Publish(GameResourceCountChanged{&res, -count, balance});
    TrackResource("ResourceSpent", name, count, source, balance);
    return true;
}

bool GameResourcesModule::TrySpend(const IPriceElement& priceElement, std::string_view source, bool) {
    if (priceElement.Count() == 0) {
        engine::Log::Error("Try spend less than zero");
        return false;
    }
    if (!HasEnough(priceElement)) return false;
    Spend(priceElement, source);
    return true;
}

bool GameResourcesModule::TrySpend(const IPriceData& priceData, std::string_view source) {
    if (!priceData.IsValid()) {
        engine::Log::Error("Try spend less then zero");
        return false;
    }
    // The whole price is checked before the first element is paid, so a price refused here leaves
    // the balances untouched.
    if (!HasEnough(priceData)) return false;
    for (const IPriceElement* element : priceData.Price()) Spend(*element, source);
    return true;
}

// Expects an element that has passed HasEnough, which also turns down an element without a
// resource; here Res is used without a null check.
void GameResourcesModule::Spend(const IPriceElement& priceElement, std::string_view source) {
    const GameResourceBase* res = priceElement.Res();
    const std::int64_t count = priceElement.Count();
    std::int64_t& balance = State().ResourcesData[res->Id()];
    balance -= count;
    _countChanged.Publish(GameResourceCountChanged{res, -count, Count(*res)});
    // The count change above is published for any resource class, but analytics and the refund
    // event are limited to GameResource. The refund event also needs IResourceRefundable and
    // carries the spent amount as a negative number.
    if (dynamic_cast<const GameResource*>(res)) {
        if (dynamic_cast<const IResourceRefundable*>(res)) {
            _refundableChanged.Publish(RefundableGameResourceCountChanged{res, -count, false});
        }
        TrackResource("ResourceSpent", res->Id(), count, source, Count(*res));
    }
}

void GameResourcesModule::Reset(const GameResourceBase& res, std::string_view source) {
    if (dynamic_cast<const IUnStackableItem*>(&res)) return;
    // The old balance is read before it is overwritten because both events need it: resetting 7
    // publishes -7 with a new count of 0 and tracks a spend of 7. A balance already at 0 ends here
    // with no event.
    const std::int64_t old = Count(res);
    if (old == 0) return;
    State().ResourcesData[res.Id()] = 0;
    _countChanged.Publish(GameResourceCountChanged{&res, -old, 0});
    TrackResource("ResourceSpent", res.Id(), old, source, 0);
}

// A balance entry is looked for first, and only without one are the copies of a unique item
// counted, by comparing each record's DefId with the id. A stackable resource that was never added
// has no entry and gives 0.
std::int64_t GameResourcesModule::Count(const GameResourceBase& res) {
    GameResourceBase* known = nullptr;
    if (!_definitionsProvider.TryGet<GameResourceBase>(res.Id(), known)) return 0;
    const auto& balances = State().ResourcesData;
    if (auto found = balances.find(res.Id()); found != balances.end()) return found->second;
    if (dynamic_cast<const IUnStackableItem*>(&res)) {
        const auto& items = State().UnStackableResourcesData;
        return std::count_if(items.begin(), items.end(), [&](const auto& item) {
            return item->ItemData && item->ItemData->DefId() == res.Id();
        });
    }
    return 0;
}

std::int64_t GameResourcesModule::Count(std::string_view name) {
    GameResourceBase* res = nullptr;
    if (!_definitionsProvider.TryGet<GameResourceBase>(name, res)) return 0;
    return Count(*res);
}

std::int32_t GameResourcesModule::FollowersCount() {
    return ConvertUtils::AsInt(Count(_definitionsProvider.Get<FollowersResources>()));
}

bool GameResourcesModule::HasEnough(const IPriceElement& priceElement) {
    // An element without a resource counts as not affordable, and the null test has to come first
    // because Count takes a reference.
    return priceElement.Res() && Count(*priceElement.Res()) >= priceElement.Count();
}

bool GameResourcesModule::HasEnough(const IPriceData& priceData) {
    for (const IPriceElement* element : priceData.Price()) {
        if (!HasEnough(*element)) return false;
    }
    return true;
}

std::shared_ptr<UnStackableGameResourceItem> GameResourcesModule::Add(
    std::shared_ptr<IInventoryData> inventoryData, std::string_view source) {
    // The definition is fetched before the record is moved into the new item, as inventoryData is
    // empty after the move. An id without a definition therefore throws before anything is stored.
    const GameResourceBase& res = _definitionsProvider.Get<GameResourceBase>(inventoryData->DefId());
    auto item =
        std::make_shared<UnStackableGameResourceItem>(engine::Guid::NewGuid(), std::move(inventoryData));
    State().UnStackableResourcesData.push_back(item);
    // The unseen mark is set before the events go out, so a subscriber that lists the wallet
    // already finds the item marked. Pets get no mark, which matches the fixed false that GetPets
    // passes.
    if (!dynamic_cast<const PetInventoryData*>(item->ItemData.get())) _unSeenResources.Add(item->Guid);
    _itemsChanged.Publish(UnStackableResourceCountChanged{item, +1});
    _countChanged.Publish(GameResourceCountChanged{&res, 1, 1});
    TrackUniqueItem(*item->ItemData, res.name(), source);
    return item;
}

// The record keeps the Guid it had, so references to it by Guid work again, and no unseen mark is
// set. An empty source skips the analytics but not the publications.
void GameResourcesModule::AddUnStackable(const std::shared_ptr<UnStackableGameResourceItem>& item,
                                         std::string_view source) {
    if (!item || item->Virtual) return;
    State().UnStackableResourcesData.push_back(item);
    const GameResourceBase& res = _definitionsProvider.Get<GameResourceBase>(item->ItemData->DefId());
    _countChanged.Publish(GameResourceCountChanged{&res, 1, 1});
    _itemsChanged.Publish(UnStackableResourceCountChanged{item, +1});
    if (!source.empty()) TrackUniqueItem(*item->ItemData, item->ItemData->DefId(), source);
}

void GameResourcesModule::RemoveUnStackable(const engine::Guid& guid, std::string_view source) {
    auto& items = State().UnStackableResourcesData;
    auto found =
        std::find_if(items.begin(), items.end(), [&](const auto& item) { return item->Guid == guid; });
    if (found == items.end()) return;
    // This copy of the pointer keeps the record alive after the erase. defId below refers into it,
    // and guid may as well, since the overload taking an item passes that item's own Guid.
    std::shared_ptr<UnStackableGameResourceItem> item = *found;
    items.erase(found);
    const std::string& defId = item->ItemData->DefId();
    GameResourceBase* res = nullptr;
    // TryGet rather than Get, so that an item whose definition is gone can still be removed; the
    // count event then carries a null resource.
    _definitionsProvider.TryGet<GameResourceBase>(defId, res);
    _countChanged.Publish(GameResourceCountChanged{res, -1, 0});
    const std::vector<engine::Guid> seen{guid};
    _unSeenResources.MarkResourcesAsSeen(&seen);
    _itemsChanged.Publish(UnStackableResourceCountChanged{item, -1});
    if (!source.empty()) TrackResource("ResourceSpent", defId, 1, source, 0);
}

void GameResourcesModule::RemoveAllUnStackable(
    const std::function<bool(const UnStackableGameResourceItem&)>& predicate) {
    auto& items = State().UnStackableResourcesData;
    // The predicate runs while the list is being compacted, so it must not add or remove items
    // itself. The remaining items keep their order.
    std::erase_if(items, [&](const auto& item) { return predicate(*item); });
}

bool GameResourcesModule::TryGetByGuid(const engine::Guid& guid,
                                       std::shared_ptr<UnStackableGameResourceItem>& item) {
    const auto& items = State().UnStackableResourcesData;
    auto found =
        std::find_if(items.begin(), items.end(), [&](const auto& entry) { return entry->Guid == guid; });
    // The output is overwritten in both cases: a failed search leaves it null, not at its earlier
    // value.
    item = found == items.end() ? nullptr : *found;
    return item != nullptr;
}

// The insert reports true only the first time an id is seen, which limits the warning to one per
// id for the lifetime of this module.
const GameResourceBase* GameResourcesModule::KnownDefinition(const std::string& id) {
    GameResourceBase* res = nullptr;
    if (_definitionsProvider.TryGet<GameResourceBase>(id, res)) return res;
    // Kept in the record so that the entry returns when its definition does; listed nowhere meanwhile.
    if (_warnedIds.insert(id).second) {
        engine::Log::Warning("The wallet holds \"" + id +
                             "\", which no resource definition has; it is left out");
    }
    return nullptr;
}

std::vector<ResourceData> GameResourcesModule::GetAllResources(const std::vector<std::string>* excludeList) {
    const auto excluded = [excludeList](const std::string& id) {
        return excludeList && std::find(excludeList->begin(), excludeList->end(), id) != excludeList->end();
    };
    std::vector<ResourceData> all;
    for (const auto& [id, balance] : State().ResourcesData) {
        // Exclusion is tested before the definition lookup, so an excluded id without a definition
        // causes no warning, and neither does an empty balance.
        if (balance < 1 || excluded(id)) continue;
        if (const GameResourceBase* res = KnownDefinition(id)) all.emplace_back(res, balance);
    }
    for (const auto& item : State().UnStackableResourcesData) {
        const std::string& defId = item->ItemData->DefId();
        // A saved record whose configuration is gone stays saved but is not offered.
        if (excluded(defId) || !item->ItemData->IsUsable()) continue;
        if (const GameResourceBase* res = KnownDefinition(defId)) {
            // Copies are not merged: three copies of one item give three entries of count 1, each
            // with its own record and unseen flag.
            all.emplace_back(res, 1, _unSeenResources.Contains(item->Guid), item);
        }
    }
    return all;
}

std::vector<ResourceData> GameResourcesModule::GetPets() {
    std::vector<ResourceData> pets;
    for (const auto& item : State().UnStackableResourcesData) {
        if (item->Virtual || !dynamic_cast<const PetInventoryData*>(item->ItemData.get())) continue;
        const PetConfig* pet = nullptr;
        // Searches the PetConfig definitions by id because the entry needs the pet's own
        // definition.
        for (const PetConfig* config : _definitionsProvider.GetAllOf<PetConfig>()) {
            if (config->Id() == item->ItemData->DefId()) {
                pet = config;
                break;
            }
        }
        if (!pet) {
            // Called only for its warning; the pet is left out of the list whatever it returns.
            KnownDefinition(item->ItemData->DefId());
            continue;
        }
        pets.emplace_back(pet, 1, false, item);
    }
    return pets;
}

}  // namespace game
