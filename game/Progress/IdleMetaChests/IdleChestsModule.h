#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Data/Idle/Chests/IdleChestRewardsData.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Progress/IdleMetaChests/ChestState.h"
#include "game/Progress/IdleMetaChests/ILoseChestSource.h"
#include "game/Progress/IdleMetaChests/IdleMetaChestsState.h"
#include "game/Utils/Event.h"

namespace game {

class ChestModuleConfig;
class ChestResourceData;
class GameResourcesModule;
class IAnalyticsProvider;
class IChestLocks;
class IDefinitionsProvider;
class IdleLevelDataHolder;
class ILevelPassStatistic;
class ILootBoxConfig;
class ITimeProvider;
class LootBoxModule;
struct ChestOpenedEvent;
struct ChestQueueChanged;
struct MetaChestClaimedEvent;
struct ReplacedChestEvent;
struct UnStackableResourceCountChanged;

// The chest queue: six slots on the home screen, each empty, holding a chest or locked (a purchasable
// slot not bought), kept in the saved record. A chest with an opening time enters the wallet as a unique
// item, and the wallet's message places it here, inside the wallet's add; a full queue first opens the
// chest closest to opening. Queued chests open for free once their time is up, or early for a currency
// price that shrinks with the time left. Every opening is one pull of the chest's loot box.
class IdleChestsModule final : public MetaModuleBase<IdleMetaChestsState>, public ILoseChestSource {
public:
    static constexpr std::size_t QueueLimit = 6;
    using Interfaces = engine::TypeList<IModule, ILoseChestSource>;
    using Dependencies = engine::TypeList<
        LazyState<IdleMetaChestsState>&, LootBoxModule*, engine::IPublisher<ChestOpenedEvent>*,
        engine::IPublisher<MetaChestClaimedEvent>*, IAnalyticsProvider*, ILevelPassStatistic*,
        GameResourcesModule*, const ChestModuleConfig*, IDefinitionsProvider*, ITimeProvider*,
        engine::ISubscriber<UnStackableResourceCountChanged>*, engine::IPublisher<ChestQueueChanged>*,
        engine::IPublisher<ReplacedChestEvent>*, IChestLocks*, IdleLevelDataHolder*>;

    explicit IdleChestsModule(LazyState<IdleMetaChestsState>& state, LootBoxModule* lootBoxModule = nullptr,
                              engine::IPublisher<ChestOpenedEvent>* chestOpenedPublisher = nullptr,
                              engine::IPublisher<MetaChestClaimedEvent>* chestClaimedPublisher = nullptr,
                              IAnalyticsProvider* analytics = nullptr,
                              ILevelPassStatistic* levelPassStatistic = nullptr,
                              GameResourcesModule* wallet = nullptr,
                              const ChestModuleConfig* config = nullptr,
                              IDefinitionsProvider* definitions = nullptr, ITimeProvider* time = nullptr,
                              engine::ISubscriber<UnStackableResourceCountChanged>* itemsChanged = nullptr,
                              engine::IPublisher<ChestQueueChanged>* queueChanged = nullptr,
                              engine::IPublisher<ReplacedChestEvent>* replaced = nullptr,
                              IChestLocks* locks = nullptr, IdleLevelDataHolder* levelData = nullptr);

    // The slots in home-screen order (six once the wallet is installed).
    std::vector<std::optional<ChestState>>& ChestsQueue() { return Queue().Chests; }
    std::int32_t TotalOpenedChestCount() { return State().TotalChestOpenedCount; }
    void SetTotalOpenedChestCount(std::int32_t count) { State().TotalChestOpenedCount = count; }

    // A chest whose opening time is exactly 0 opens the moment it is granted instead of queueing.
    static bool CanOpenNewChest(const ChestResourceData& chest);
    // Opens a queued chest whose time is up (false and nothing changes before), empties its slot and
    // removes its wallet item; `rewards` is the opened chest with its contents.
    bool TryOpenChest(const ChestState& entry, const ChestResourceData& chest, std::string_view source,
                      bool replaced, std::vector<AppliedRewardData>& rewards);
    // The same before its time for GetCurrentOpenCost units of the configured currency; false when they
    // cannot be paid.
    bool TryOpenChestPaid(const ChestState& entry, const ChestResourceData& chest, std::string_view source,
                          std::vector<AppliedRewardData>& rewards);
    // The remaining minutes (single precision) over the minutes a unit buys, rounded up; not clamped.
    std::int32_t GetCurrentOpenCost(const ChestState& entry) const;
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

    // The AutoLoseChests lock is open.
    bool CanReceiveLoseChestForFree() override;
    // After a main-mode battle: opens the lose chest for the number received so far (the last one
    // repeats) with source "loseScreen"; empty in any other mode.
    std::vector<AppliedRewardData> ReceiveLoseChest() override;
    // Grants the home screen's ad chest, placed in that slot when it is still empty.
    void ReceiveHomeScreenAdChest(std::int32_t preferredChestIndex);
    // Empties a locked slot when available; locks an empty slot when not. A chest already in the slot
    // stays until it is opened.
    void SetPurchasableChestSlotAvailable(std::int32_t index, bool isAvailable);

    // Raised after every change of the queue.
    Event<> OnRescheduleNotifications;

private:
    void OnItemsChanged(const UnStackableResourceCountChanged& change);
    void Enqueue(const engine::Guid& guid, const ChestResourceData& chest);
    // Opens the queued chest closest to opening (a lower slot on equal times) and empties its slot; false
    // when every slot is locked or that chest has no wallet item.
    bool TryMakeRoom(const ChestResourceData& newChest);
    std::optional<std::size_t> FreeSlot() const;
    std::vector<AppliedRewardData> Open(const ChestResourceData& chest, std::string_view source,
                                        bool replaced);
    // Opens a queued chest, then empties its slot and removes its wallet item.
    std::vector<AppliedRewardData> OpenQueued(const engine::Guid& guid, const ChestResourceData& chest,
                                              std::string_view source, bool replaced);
    void Dequeue(const engine::Guid& guid);
    // Empties the slots whose item is gone from the wallet and removes the wallet's chests that no slot
    // holds, once, when the record is first read.
    // `arriving`: the item of a chest being queued now, which is kept.
    void ValidateQueue(const engine::Guid* arriving);
    IdleMetaChestsState& Queue(const engine::Guid* arriving = nullptr);
    const ChestModuleConfig& Config() const;
    std::int64_t NowTicks() const;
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
    GameResourcesModule* _wallet;
    const ChestModuleConfig* _config;
    IDefinitionsProvider* _definitions;
    ITimeProvider* _time;
    engine::IPublisher<ChestQueueChanged>* _queueChanged;
    engine::IPublisher<ReplacedChestEvent>* _replaced;
    IChestLocks* _locks;
    IdleLevelDataHolder* _levelData;
    engine::Subscription _itemsSubscription;
    std::int32_t _preferredChestIndex = -1;
    bool _validated = false;
    // Items of the chests being opened to make room: a grant inside that opening that needs room
    // again does not pick them.
    std::vector<engine::Guid> _opening;
};

}  // namespace game
