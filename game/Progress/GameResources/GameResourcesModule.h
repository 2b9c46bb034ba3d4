#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Data/GameResources/Grade.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/GameResources/GameResourcesState.h"
#include "game/Utils/KeptStorage.h"

namespace engine {
class Container;
}

namespace game {

class IAnalyticsProvider;
class IDefinitionsProvider;
class IPriceData;
class IPriceElement;
class IRewardCellData;
class ResourceRewardData;
class ResourceScalingModule;
class UnSeenResourcesModule;

// The player's wallet: a 64-bit balance per stackable resource and the owned unique items. Every add,
// spend, reset and removal carries a source text (the "Source" of its analytics event) and announces
// itself with GameResourceCountChanged (and UnStackableResourceCountChanged for items). Stackable adds
// are scaled unless already scaled. Refused operations log an error and return false; they never throw.
class GameResourcesModule : public MetaModuleBase<GameResourcesState> {
public:
    using Interfaces = engine::TypeList<IModule>;
    using Dependencies = engine::TypeList<
        LazyState<GameResourcesState>&, IDefinitionsProvider&, UnSeenResourcesModule&, IAnalyticsProvider&,
        engine::Container&, ResourceScalingModule&, engine::IPublisher<GameResourceCountChanged>&,
        engine::IPublisher<UnStackableResourceCountChanged>&, engine::IPublisher<UniqueItemReceivedEvent>&,
        engine::IPublisher<RefundableGameResourceCountChanged>&>;

    GameResourcesModule(LazyState<GameResourcesState>& state, IDefinitionsProvider& definitionsProvider,
                        UnSeenResourcesModule& unSeenResources, IAnalyticsProvider& analytics,
                        engine::Container& resolver, ResourceScalingModule& scaling,
                        engine::IPublisher<GameResourceCountChanged>& countChanged,
                        engine::IPublisher<UnStackableResourceCountChanged>& itemsChanged,
                        engine::IPublisher<UniqueItemReceivedEvent>& uniqueItemReceived,
                        engine::IPublisher<RefundableGameResourceCountChanged>& refundableChanged);

    // Stackable resources (`name` is a resource id). A negative count is refused with an error; the id
    // must name a definition (the lookup throws otherwise). A unique item gets `count` new copies.
    void Add(std::string_view name, std::int64_t count, game::Grade grade, std::string_view source,
             bool trackEvent = true, bool isScaled = false);
    void Add(const GameResourceBase& res, std::int64_t count, game::Grade grade, std::string_view source,
             bool trackEvent = true, bool isAlreadyScaled = false);
    // A reward entry's id, count and grade, tracked, not scaled.
    void Add(const IRewardCellData& rewardData, std::string_view source);
    void AddRange(const std::vector<const IRewardCellData*>& rewards, std::string_view source);
    void Add(const ResourceRewardData& resourceRewardData, std::string_view source);

    bool TrySpend(std::string_view name, std::int64_t count, std::string_view source, bool silently = false);
    bool TrySpend(const IPriceElement& priceElement, std::string_view source,
                  bool openShopIfNotEnough = false);
    // All elements or none.
    bool TrySpend(const IPriceData& priceData, std::string_view source);
    // Pays one element without a balance check (after the checks of the two price overloads).
    void Spend(const IPriceElement& priceElement, std::string_view source);
    // Sets a stackable balance to 0.
    void Reset(const GameResourceBase& res, std::string_view source);

    // 0 for an id that no definition has; the balance, or for a unique item the copies owned.
    std::int64_t Count(std::string_view name);
    std::int64_t Count(const GameResourceBase& res);
    // The followers balance held in 32 bits.
    std::int32_t FollowersCount();
    bool HasEnough(std::string_view resId, std::int64_t count) { return Count(resId) >= count; }
    bool HasEnough(const GameResourceBase& res, std::uint32_t count) { return Count(res) >= count; }
    bool HasEnough(const IPriceElement& priceElement);
    // Every element in turn; an empty price is affordable.
    bool HasEnough(const IPriceData& priceData);

    // Puts an existing item record into the wallet as a new copy, marked unseen unless it is a pet.
    std::shared_ptr<UnStackableGameResourceItem> Add(std::shared_ptr<IInventoryData> inventoryData,
                                                     std::string_view source);
    // Puts a copy back (after it was taken out); nothing for none or a virtual copy.
    void AddUnStackable(const std::shared_ptr<UnStackableGameResourceItem>& item, std::string_view source);
    void RemoveUnStackable(const engine::Guid& guid, std::string_view source);
    void RemoveUnStackable(const UnStackableGameResourceItem& item, std::string_view source) {
        RemoveUnStackable(item.Guid, source);
    }
    // Removes every matching item; publishes and tracks nothing.
    void RemoveAllUnStackable(const std::function<bool(const UnStackableGameResourceItem&)>& predicate);
    bool TryGetByGuid(const engine::Guid& guid, std::shared_ptr<UnStackableGameResourceItem>& item);
    const std::vector<std::shared_ptr<UnStackableGameResourceItem>>& GetAllUnStackableResources() {
        return State().UnStackableResourcesData;
    }

    // The balances of 1 or more in the record's order, then every unique item, leaving out the ids of
    // `excludeList`, the records whose configuration is gone and (with one warning each) what no
    // definition knows any more.
    std::vector<ResourceData> GetAllResources(const std::vector<std::string>* excludeList = nullptr);
    // Every owned (non-virtual) pet copy with its pet definition.
    std::vector<ResourceData> GetPets();

private:
    void TrackUniqueItem(const IInventoryData& item, std::string_view resourceName, std::string_view source);
    void TrackResource(std::string_view eventName, std::string_view id, std::int64_t count,
                       std::string_view source, std::int64_t balance);
    // The definition of `id`, or null with one warning per id (a saved entry of a removed definition).
    const GameResourceBase* KnownDefinition(const std::string& id);

    IDefinitionsProvider& _definitionsProvider;
    UnSeenResourcesModule& _unSeenResources;
    IAnalyticsProvider& _analytics;
    engine::Container& _resolver;
    ResourceScalingModule& _scaling;
    engine::IPublisher<GameResourceCountChanged>& _countChanged;
    engine::IPublisher<UnStackableResourceCountChanged>& _itemsChanged;
    engine::IPublisher<UniqueItemReceivedEvent>& _uniqueItemReceived;
    engine::IPublisher<RefundableGameResourceCountChanged>& _refundableChanged;
    std::set<std::string, std::less<>> _warnedIds;
    // The parameters of the resource events, kept for their room: a run tracks one at every grant.
    KeptStorage<AnalyticsParameters> _resourceParameters;
};

}  // namespace game
