#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Meta/Modules/IModule.h"
#include "game/Core/App/Meta/States/LazyState.h"
#include "game/Data/Booster/BoosterEffectEvents.h"
#include "game/Data/Booster/EffectsProviders/IEnemyEffectsProvider.h"
#include "game/Data/Booster/EffectsProviders/IPlayerEffectsProvider.h"
#include "game/Progress/Equipment/Collectables/CollectablesState.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/StatChange/FeatureChangeEvent.h"

namespace game {

class CollectableSetConfig;
struct CollectableConfig;
class IAnalyticsProvider;
class IDefinitionsProvider;
class UnSeenResourcesModule;

// The collectable sets, one per limited event, completed piece by piece: the collected count per set (in
// the saved record), the unlocking of the next piece with its analytics, badge and messages, and the
// lasting effects of the collected pieces for a battle's player and enemies. Main thread only.
class CollectablesModule : public IModule, public IPlayerEffectsProvider, public IEnemyEffectsProvider {
public:
    using Interfaces = engine::TypeList<IModule, IPlayerEffectsProvider, IEnemyEffectsProvider>;
    using Dependencies =
        engine::TypeList<LazyState<CollectablesState>&, IDefinitionsProvider&,
                         engine::IPublisher<ApplyBoosterEffectEvent>&, IAnalyticsProvider&,
                         UnSeenResourcesModule&, engine::IPublisher<UniqueItemReceivedEvent>&,
                         engine::IPublisher<FeatureChangeEvent>&>;

    // Over a record of its own that nothing saves, without services: counts only (screens' tests).
    CollectablesModule();
    // Over the saved record, read on first use; logs "Create module: game::CollectablesModule".
    CollectablesModule(LazyState<CollectablesState>& state, IDefinitionsProvider& definitions,
                       engine::IPublisher<ApplyBoosterEffectEvent>& applyBoosterEffect,
                       IAnalyticsProvider& analytics, UnSeenResourcesModule& unSeenResources,
                       engine::IPublisher<UniqueItemReceivedEvent>& uniqueItemReceived,
                       engine::IPublisher<FeatureChangeEvent>& featureChanged);

    CollectablesState& State() override;

    // The pieces collected of the set; a set never seen is added with 0.
    virtual std::int32_t CollectablesSetLvl(std::string_view collectionId);
    // Collected (0 when missing) >= the set's pieces; adds nothing.
    bool IsCollectionComplete(std::string_view collectionId);
    // The pieces still missing, at least 0; adds nothing.
    std::int32_t GetMissingCountForCompleteCollection(std::string_view collectionId);
    // The piece collected next; adds the set with 0 when missing; null when the set is complete.
    const CollectableConfig* GetNextCollectable(std::string_view collectionId);
    // Collects the next piece: its count, "CollectableReceived" and "collectable_received", the badge,
    // ApplyBoosterEffectEvent for a player-side effect, UniqueItemReceivedEvent and FeatureChangeEvent
    // (Collectables). Null, with nothing done, for a complete set.
    const CollectableConfig* UnlockNextCollectable(std::string_view collectionId, std::string_view source,
                                                   std::string_view eventName);
    // Sets the collected count to 0.
    void ResetCollection(std::string_view collectionId) { SetLevel(std::string(collectionId), 0); }
    void SetLevel(std::string setId, std::int32_t level);
    // The set's definition. Throws as the definitions do for an id they lack.
    const CollectableSetConfig& GetCollectableSetConfig(std::string_view collectionId);
    // The sum of every set's collected count (64-bit: no sum of saved counts overflows).
    std::int64_t GetTotalCollectableCount();
    // Every set's collected count, in the map's order.
    std::vector<std::int32_t> GetCollectionCounts();

    // The player-side effects of every collected piece (at most the set's pieces), slot None.
    void AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) override;
    // The enemy-side effects of every collected piece, whatever the tag.
    void AddEffectsForEnemyByTag(std::vector<BoosterEffectInfo>& boosters, EnemyTag enemyTag) override;

private:
    template <class F>
    void ForEachCollectedPiece(F&& visit);
    const CollectableSetConfig* FindSet(std::string_view collectionId);
    std::int32_t CountOf(std::string_view collectionId);

    std::unique_ptr<CollectablesState> _ownState;
    LazyState<CollectablesState>* _state = nullptr;
    IDefinitionsProvider* _definitions = nullptr;
    engine::IPublisher<ApplyBoosterEffectEvent>* _applyBoosterEffect = nullptr;
    IAnalyticsProvider* _analytics = nullptr;
    UnSeenResourcesModule* _unSeenResources = nullptr;
    engine::IPublisher<UniqueItemReceivedEvent>* _uniqueItemReceived = nullptr;
    engine::IPublisher<FeatureChangeEvent>* _featureChanged = nullptr;
};

}  // namespace game
