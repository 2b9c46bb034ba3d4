#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Data/Idle/Chests/IdleChestRewardsData.h"
#include "game/Progress/IdleMetaChests/ChestState.h"
#include "game/Progress/IdleMetaChests/IdleMetaChestsState.h"

namespace game {

class ChestResourceData;
class ILootBoxConfig;
class IAnalyticsProvider;
class ILevelPassStatistic;
class LootBoxModule;
struct ChestOpenedEvent;
struct MetaChestClaimedEvent;

// The chest queue: up to six slots, each empty, holding a chest or locked, kept in the saved record.
// So far the queue that the local notifications read and the opening of chests that open at once;
// queueing, speed-ups and the slots' rules come with the chests' screens.
class IdleChestsModule final : public MetaModuleBase<IdleMetaChestsState> {
public:
    static constexpr std::size_t QueueLimit = 6;
    using Interfaces = engine::TypeList<IModule>;
    using Dependencies =
        engine::TypeList<LazyState<IdleMetaChestsState>&, LootBoxModule*,
                         engine::IPublisher<ChestOpenedEvent>*, engine::IPublisher<MetaChestClaimedEvent>*,
                         IAnalyticsProvider*, ILevelPassStatistic*>;

    explicit IdleChestsModule(LazyState<IdleMetaChestsState>& state, LootBoxModule* lootBoxModule = nullptr,
                              engine::IPublisher<ChestOpenedEvent>* chestOpenedPublisher = nullptr,
                              engine::IPublisher<MetaChestClaimedEvent>* chestClaimedPublisher = nullptr,
                              IAnalyticsProvider* analytics = nullptr,
                              ILevelPassStatistic* levelPassStatistic = nullptr);

    // The slots in home-screen order.
    std::vector<std::optional<ChestState>>& ChestsQueue() { return State().Chests; }
    std::int32_t TotalOpenedChestCount() { return State().TotalChestOpenedCount; }

    // A chest whose opening time is exactly 0 opens the moment it is granted instead of queueing.
    static bool CanOpenNewChest(const ChestResourceData& chest);
    // Pulls the chest's loot box once (source "openChest"), which grants the contents. When the pull
    // succeeds the opened total goes up by 1, ChestOpenedEvent is published and, for a chest that sends
    // open events, the "ChestOpened" analytics event is sent and MetaChestClaimedEvent published with
    // `chestSource`; a refused pull (a box price not paid) returns empty contents and counts nothing.
    // Throws InvalidOperationException when the loot boxes are not installed or the chest names no
    // loot box.
    IdleChestRewardsData GetChestContents(const ChestResourceData& chest, std::string_view chestSource,
                                          bool replaced);
    // The same with the loot box's multiple pull, paid once, for its box count n: the total goes up by
    // n, one ChestOpenedEvent counts n, one analytics event names the chest with "_x" and n, and
    // MetaChestClaimedEvent is published n times with the whole contents.
    IdleChestRewardsData GetChestContentsForMultiple(const ChestResourceData& chest,
                                                     std::string_view chestSource);

private:
    const ILootBoxConfig& LootBoxOf(const ChestResourceData& chest) const;
    // Counts and publishes an opening of `count` chests that gave `contents`.
    void OnOpened(const ChestResourceData& chest, const IdleChestRewardsData& contents,
                  std::string_view chestSource, bool replaced, std::int32_t count, bool multiple);
    // The "ChestOpened" analytics event; a multiple opening names the chest with its count.
    void SendOpenEvent(const ChestResourceData& chest, std::string_view chestSource, bool replaced,
                       std::int32_t count, bool multiple);

    LootBoxModule* _lootBoxModule;
    engine::IPublisher<ChestOpenedEvent>* _chestOpenedPublisher;
    engine::IPublisher<MetaChestClaimedEvent>* _chestClaimedPublisher;
    IAnalyticsProvider* _analytics;
    ILevelPassStatistic* _levelPassStatistic;
};

}  // namespace game
