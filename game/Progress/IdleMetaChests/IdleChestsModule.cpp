/*
 * Queues timed chests that arrive in the wallet and opens them for free, for currency, or to make
 * room for a newer one. A wallet message reaches OnItemsChanged, which hands the item to Enqueue;
 * that looks for a slot, lets a queued chest give way if none is free, and stores when the new
 * chest is due. These openings meet in OpenQueued, which pulls the loot box through Open before
 * Dequeue clears the slot and the wallet item. Queue reconciles the saved slots with the wallet on
 * first use. Lose-screen chests skip the queue and go straight to Open.
 */
#include "game/Progress/IdleMetaChests/IdleChestsModule.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/TimeSpan.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/Idle/Chests/ChestInventoryData.h"
#include "game/Data/Idle/Chests/ChestModuleConfig.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Progress/Equipment/LootBox/LootBoxModule.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/IdleMetaChests/ChestEvents.h"
#include "game/Progress/IdleMetaChests/IChestLocks.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "game/Utils/EnumExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

namespace {
constexpr std::string_view kPullSource = "openChest";
constexpr std::string_view kRemoveSource = "removeChestFromQueue";
constexpr std::string_view kMetaSource = "meta";
constexpr std::string_view kLoseKey = "lose";

// A slot has three forms: no value is empty, a value with a negative OpenTime is locked, and a
// value with OpenTime of 0 or more is a chest. Testing has_value alone would take a locked slot
// for a chest.
bool HoldsChest(const std::optional<ChestState>& slot) {
    return slot.has_value() && slot->OpenTime >= 0;
}
}  // namespace

IdleChestsModule::IdleChestsModule(LazyState<IdleMetaChestsState>& state, LootBoxModule* lootBoxModule,
                                   engine::IPublisher<ChestOpenedEvent>* chestOpenedPublisher,
                                   engine::IPublisher<MetaChestClaimedEvent>* chestClaimedPublisher,
                                   IAnalyticsProvider* analytics, ILevelPassStatistic* levelPassStatistic,
                                   GameResourcesModule* wallet, const ChestModuleConfig* config,
                                   IDefinitionsProvider* definitions, ITimeProvider* time,
                                   engine::ISubscriber<UnStackableResourceCountChanged>* itemsChanged,
                                   engine::IPublisher<ChestQueueChanged>* queueChanged,
                                   engine::IPublisher<ReplacedChestEvent>* replaced, IChestLocks* locks,
                                   IdleLevelDataHolder* levelData)
    : MetaModuleBase(state, "game::IdleChestsModule"),
      _lootBoxModule(lootBoxModule),
      _chestOpenedPublisher(chestOpenedPublisher),
      _chestClaimedPublisher(chestClaimedPublisher),
      _analytics(analytics),
      _levelPassStatistic(levelPassStatistic),
      _wallet(wallet),
      _config(config),
      _definitions(definitions),
      _time(time),
      _queueChanged(queueChanged),
      _replaced(replaced),
      _locks(locks),
      _levelData(levelData) {
    // Without this subscription nothing here calls Enqueue, so chests added to the wallet get no
    // slot. The callback captures this, and the subscription is kept as a member of the same
    // object.
    if (itemsChanged) {
        _itemsSubscription = itemsChanged->Subscribe(
            [this](const UnStackableResourceCountChanged& change) { OnItemsChanged(change); });
    }
}

bool IdleChestsModule::CanOpenNewChest(const ChestResourceData& chest) {
    return chest.OpenTime.Seconds() == 0;
}

// The flag is set before the work starts, so a nested call during validation gets the state back
// at once instead of validating again. The resize only grows the list: a record with 4 slots gets
// 2 empty ones, and a longer record keeps its extra slots.
IdleMetaChestsState& IdleChestsModule::Queue(const engine::Guid* arriving) {
    IdleMetaChestsState& state = State();
    if (!_validated) {
        _validated = true;
        if (state.Chests.size() < QueueLimit) state.Chests.resize(QueueLimit);
        ValidateQueue(arriving);
    }
    return state;
}

// Works in two passes: the first collects the items that slots name and the wallet still holds,
// the second removes the wallet's other chests. The set must be complete before the removal
// starts, or chests with a slot would be deleted too.
void IdleChestsModule::ValidateQueue(const engine::Guid* arriving) {
    if (!_wallet) return;
    IdleMetaChestsState& state = State();
    std::set<engine::Guid> valid;
    // A chest being added right now is not stray: it is about to be queued.
    if (arriving) valid.insert(*arriving);
    for (std::size_t i = 0; i < state.Chests.size(); ++i) {
        std::optional<ChestState>& slot = state.Chests[i];
        // A locked slot carries an empty Guid and names no item, so it is passed over; looking it
        // up would end in the reset below and unlock the slot.
        if (!slot || slot->Guid == engine::Guid()) continue;
        std::shared_ptr<UnStackableGameResourceItem> item;
        if (_wallet->TryGetByGuid(slot->Guid, item)) {
            valid.insert(slot->Guid);
        } else {
            engine::Log::Warning("The chest queue's slot " + std::to_string(i) + " names the item " +
                                 slot->Guid.ToString() + ", which the wallet does not hold: emptied");
            slot.reset();
        }
    }
    // The cast limits the removal to chest items; other unique items in the wallet are left alone.
    _wallet->RemoveAllUnStackable([&valid](const UnStackableGameResourceItem& item) {
        return dynamic_cast<const ChestInventoryData*>(item.ItemData.get()) && !valid.contains(item.Guid);
    });
}

// The config may be null at construction, so its absence shows up only when an operation needs it,
// as an exception rather than a null dereference.
const ChestModuleConfig& IdleChestsModule::Config() const {
    if (!_config) throw engine::InvalidOperationException("The chest queue has no ChestModuleConfig");
    return *_config;
}

// The result is in the same ticks as ChestState::OpenTime, so the two can be compared and
// subtracted directly.
std::int64_t IdleChestsModule::NowTicks() const {
    if (!_time) throw engine::InvalidOperationException("The chest queue has no game clock");
    return _time->GetTime().Ticks();
}

// Reacts to additions only: a Diff below 1 is dropped, so taking an opened chest out of the wallet
// does not queue anything. Unique items that are not chests are dropped by the cast.
void IdleChestsModule::OnItemsChanged(const UnStackableResourceCountChanged& change) {
    if (change.Diff < 1 || !change.Data) return;
    const auto* record = dynamic_cast<const ChestInventoryData*>(change.Data->ItemData.get());
    if (!record) return;
    if (!_definitions) throw engine::InvalidOperationException("The chest queue has no definitions");
    Enqueue(change.Data->Guid, _definitions->Get<ChestResourceData>(record->DefId()));
}

// Picks the preferred slot if that index is in range and empty, otherwise the lowest empty slot. A
// locked slot has a value and so is not free: with chest, locked, empty, chest, empty, a
// preference of 4 gives 4, while -1 or 1 gives 2.
std::optional<std::size_t> IdleChestsModule::FreeSlot() const {
    const auto& chests = _state.Value().Chests;
    if (_preferredChestIndex >= 0 && static_cast<std::size_t>(_preferredChestIndex) < chests.size() &&
        !chests[static_cast<std::size_t>(_preferredChestIndex)]) {
        return static_cast<std::size_t>(_preferredChestIndex);
    }
    for (std::size_t i = 0; i < chests.size(); ++i) {
        if (!chests[i]) return i;
    }
    return std::nullopt;
}

void IdleChestsModule::Enqueue(const engine::Guid& guid, const ChestResourceData& chest) {
    // Called for its validation: if this is the first use of the queue, the arriving item is in
    // the wallet without a slot, and passing its guid keeps it from being removed as stray.
    Queue(&guid);
    std::optional<std::size_t> slot = FreeSlot();
    // The slot is searched for again instead of taking the one just emptied, because subscribers
    // run while room is being made and may have changed the queue.
    if (!slot && TryMakeRoom(chest)) slot = FreeSlot();
    if (!slot) {
        // No slot and no room: the chest opens now rather than wait in the wallet unqueued, where the
        // next start would delete it; the replacement pop-up shows what it gave.
        _preferredChestIndex = -1;
        std::vector<AppliedRewardData> rewards = Open(chest, kMetaSource, true);
        if (_wallet) _wallet->RemoveUnStackable(guid, kRemoveSource);
        // No queued chest gave way here, so the arriving chest stands as both the new and the
        // opened one.
        if (_replaced) _replaced->Publish(ReplacedChestEvent{&chest, &chest, std::move(rewards)});
        return;
    }
    auto& entry = State().Chests[*slot];
    // OpenTime is the absolute moment the chest is due, not a remaining duration, so nothing has
    // to be updated while it waits.
    entry = ChestState{guid, NowTicks() + chest.OpenTime.ToTimeSpan().Ticks()};
    // Subscribers get a copy, since entry refers into the queue and a subscriber may empty or
    // refill that slot.
    const ChestState placed = *entry;
    if (_queueChanged) {
        _queueChanged->Publish(ChestQueueChanged{&chest, placed, static_cast<std::int32_t>(*slot)});
    }
    OnRescheduleNotifications.Invoke();
    // The preference counts for one placement only; left set, it would steer the next chest as
    // well.
    _preferredChestIndex = -1;
}

// The lookups all come before the first change, so a false return leaves the queue as it was. The
// strict comparison keeps the lower slot on a tie: due times 500, 300, 300 choose index 1.
bool IdleChestsModule::TryMakeRoom(const ChestResourceData& newChest) {
    const auto& chests = State().Chests;
    std::optional<std::size_t> earliest;
    for (std::size_t i = 0; i < chests.size(); ++i) {
        if (!HoldsChest(chests[i])) continue;
        if (std::find(_opening.begin(), _opening.end(), chests[i]->Guid) != _opening.end()) continue;
        if (!earliest || chests[i]->OpenTime < chests[*earliest]->OpenTime) earliest = i;
    }
    if (!earliest || !_wallet || !_definitions) return false;
    // Copied because opening the chest resets the slot this guid is read from, and the guid is
    // still needed afterwards.
    const engine::Guid guid = chests[*earliest]->Guid;
    std::shared_ptr<UnStackableGameResourceItem> item;
    if (!_wallet->TryGetByGuid(guid, item)) return false;
    const auto* record = dynamic_cast<const ChestInventoryData*>(item->ItemData.get());
    ChestResourceData* oldChest = nullptr;
    if (!record || !_definitions->TryGet<ChestResourceData>(record->DefId(), oldChest)) return false;
    // Ends the waiting time before the opening. If the opening throws, the chest stays queued and
    // TryOpenChest can open it for free.
    State().Chests[*earliest]->OpenTime = NowTicks();
    std::vector<AppliedRewardData> rewards = OpenQueued(guid, *oldChest, kMetaSource, true);
    // At this point the old chest's slot has been cleared but newChest has no slot yet; Enqueue
    // places it after this returns.
    if (_replaced) _replaced->Publish(ReplacedChestEvent{&newChest, oldChest, std::move(rewards)});
    return true;
}

// The result has one entry even when the pull is refused; its contents are then empty. Without
// definitions the contents cannot be turned into resources, so the chest is reported with none,
// although the pull has run.
std::vector<AppliedRewardData> IdleChestsModule::Open(const ChestResourceData& chest, std::string_view source,
                                                      bool replaced) {
    const IdleChestRewardsData contents = GetChestContents(chest, source, replaced);
    if (!_definitions) return {AppliedRewardData(chest, {})};
    return {AppliedRewardData(chest, contents.ToResourceData(*_definitions))};
}

std::vector<AppliedRewardData> IdleChestsModule::OpenQueued(const engine::Guid& guid,
                                                            const ChestResourceData& chest,
                                                            std::string_view source, bool replaced) {
    // The opening may grant chests itself; they find this slot still taken and never open it again.
    _opening.push_back(guid);
    std::vector<AppliedRewardData> rewards;
    // If the opening throws, the guid leaves _opening so the chest can be chosen again later.
    // Dequeue is not reached, so the slot and the wallet item remain, and the exception goes on to
    // the caller.
    try {
        rewards = Open(chest, source, replaced);
    } catch (...) {
        std::erase(_opening, guid);
        throw;
    }
    std::erase(_opening, guid);
    Dequeue(guid);
    return rewards;
}

// The guid must not refer into the queue: it is used for the wallet after the slot holding the
// same value has been reset. When no slot holds the chest, nothing is published and the wallet is
// not touched.
void IdleChestsModule::Dequeue(const engine::Guid& guid) {
    auto& chests = Queue().Chests;
    const auto found = std::find_if(
        chests.begin(), chests.end(),
        [&guid](const std::optional<ChestState>& slot) { return HoldsChest(slot) && slot->Guid == guid; });
    if (found == chests.end()) return;
    const auto index = static_cast<std::int32_t>(found - chests.begin());
    found->reset();
    // A null chest with no state tells subscribers that the slot at this index is now empty.
    if (_queueChanged) _queueChanged->Publish(ChestQueueChanged{nullptr, std::nullopt, index});
    OnRescheduleNotifications.Invoke();
    if (_wallet) _wallet->RemoveUnStackable(guid, kRemoveSource);
}

bool IdleChestsModule::TryOpenChest(const ChestState& entry, const ChestResourceData& chest,
                                    std::string_view source, bool replaced,
                                    std::vector<AppliedRewardData>& rewards) {
    rewards.clear();
    // The due moment itself counts as open: with OpenTime 1000, a clock of 999 returns false and
    // 1000 opens the chest.
    if (NowTicks() < entry.OpenTime) return false;
    // The guid is copied because entry may be a reference into ChestsQueue, whose slot is cleared
    // before the guid is last used.
    rewards = OpenQueued(engine::Guid(entry.Guid), chest, source, replaced);
    return true;
}

bool IdleChestsModule::TryOpenChestPaid(const ChestState& entry, const ChestResourceData& chest,
                                        std::string_view source, std::vector<AppliedRewardData>& rewards) {
    rewards.clear();
    // A chest that came due between the player's choice and this call opens without a charge.
    if (NowTicks() >= entry.OpenTime) return TryOpenChest(entry, chest, source, false, rewards);
    const ChestModuleConfig& config = Config();
    if (!_wallet) throw engine::InvalidOperationException("The chest queue has no wallet");
    const std::int32_t cost = GetCurrentOpenCost(entry);
    // Payment comes before the pull, so when it fails the chest stays queued with its time
    // unchanged.
    if (!_wallet->TrySpend(config.TimeDecreaseResource.Id(), cost, "open timed chest")) return false;
    rewards = OpenQueued(engine::Guid(entry.Guid), chest, source, false);
    return true;
}

// With 12 minutes left and 5 minutes per unit, 2.4 becomes 3. For a chest already due the result
// is zero or negative, so TryOpenChestPaid handles that case before asking for a price.
std::int32_t IdleChestsModule::GetCurrentOpenCost(const ChestState& entry) const {
    const double minutes = static_cast<double>(entry.OpenTime - NowTicks()) /
                           static_cast<double>(engine::TimeSpan::TicksPerMinute);
    const float price = static_cast<float>(minutes) / Config().TimeDecreasePerCurrency;
    return static_cast<std::int32_t>(std::ceil(price));
}

// With no lock configured the chest is free. With a lock but no IChestLocks to ask, it is not.
bool IdleChestsModule::CanReceiveLoseChestForFree() {
    const Lock* lock = Config().AutoLoseChests.get();
    if (!lock) return true;
    return _locks && _locks->IsUnlocked(lock);
}

std::vector<AppliedRewardData> IdleChestsModule::ReceiveLoseChest() {
    if (!_levelData || _levelData->Mode != LevelMode::Main) return {};
    const ChestModuleConfig& config = Config();
    IdleMetaChestsState& state = State();
    const auto found = state.ChestCounts.find(kLoseKey);
    const std::int32_t received = found == state.ChestCounts.end() ? 0 : found->second;
    // The count picks the chest and is capped at the last entry: with 3 chests, counts 0, 1 and 2
    // give those indexes and 5 gives 2. A negative saved count is treated as 0.
    const std::size_t index =
        std::min(static_cast<std::size_t>(std::max(received, 0)), config.LoseScreenChest.size() - 1);
    const ChestResourceData& chest = *config.LoseScreenChest[index];
    std::vector<AppliedRewardData> rewards = Open(chest, "loseScreen", false);
    // Counted after the opening, so an exception leaves the player on the same chest. The lookup
    // is repeated because found may be the end iterator, and operator[] creates a missing entry at
    // 0.
    ++state.ChestCounts[std::string(kLoseKey)];
    return rewards;
}

void IdleChestsModule::ReceiveHomeScreenAdChest(std::int32_t preferredChestIndex) {
    const ChestModuleConfig& config = Config();
    if (!_wallet) throw engine::InvalidOperationException("The chest queue has no wallet");
    // The index travels through a member because the slot is chosen by Enqueue, which runs from
    // the wallet's message during Add. It is cleared afterwards in case Add did not lead to a
    // placement.
    _preferredChestIndex = preferredChestIndex;
    _wallet->Add(*config.HomeScreenAdChest, 1, Grade::Common, "homeScreenAd", true, false);
    _preferredChestIndex = -1;
}

void IdleChestsModule::SetPurchasableChestSlotAvailable(std::int32_t index, bool isAvailable) {
    auto& chests = Queue().Chests;
    if (index < 0 || static_cast<std::size_t>(index) >= chests.size()) return;
    std::optional<ChestState>& slot = chests[static_cast<std::size_t>(index)];
    // A chest already in the slot is never dropped: it stays until it is opened.
    if (HoldsChest(slot)) return;
    if (isAvailable) {
        slot.reset();
    } else {
        // An empty Guid with OpenTime -1 marks the slot as locked: HoldsChest rejects it, and
        // FreeSlot passes over it because it has a value.
        slot = ChestState{engine::Guid(), -1};
    }
    OnRescheduleNotifications.Invoke();
}

// Checks the module as well as the box, which is why both GetChestContents methods call it before
// they use _lootBoxModule without a test of their own.
const ILootBoxConfig& IdleChestsModule::LootBoxOf(const ChestResourceData& chest) const {
    if (!_lootBoxModule) {
        throw engine::InvalidOperationException("Chest \"" + chest.Id() +
                                                "\" opens through LootBoxModule, which is not installed");
    }
    const ILootBoxConfig* box = chest.ContentsConfig.Get();
    if (!box) throw engine::InvalidOperationException("Chest \"" + chest.Id() + "\" has no ContentsConfig");
    return *box;
}

IdleChestRewardsData IdleChestsModule::GetChestContents(const ChestResourceData& chest,
                                                        std::string_view chestSource, bool replaced) {
    const ILootBoxConfig& box = LootBoxOf(chest);
    IdleChestRewardsData contents;
    if (!_lootBoxModule->TryPull(box, kPullSource, contents)) return contents;
    OnOpened(chest, contents, chestSource, replaced, 1, false);
    return contents;
}

IdleChestRewardsData IdleChestsModule::GetChestContentsForMultiple(const ChestResourceData& chest,
                                                                   std::string_view chestSource) {
    const ILootBoxConfig& box = LootBoxOf(chest);
    IdleChestRewardsData contents;
    if (!_lootBoxModule->TryPullMultiple(box, kPullSource, contents)) return contents;
    // The number of chests counted comes from the box's multiple price, not from the contents
    // received.
    OnOpened(chest, contents, chestSource, false, box.CostForMultiple().BoxesCount, true);
    return contents;
}

// The total is raised before anything is published, so a subscriber that reads it already sees
// this opening.
void IdleChestsModule::OnOpened(const ChestResourceData& chest, const IdleChestRewardsData& contents,
                                std::string_view chestSource, bool replaced, std::int32_t count,
                                bool multiple) {
    State().TotalChestOpenedCount += count;
    if (_chestOpenedPublisher) _chestOpenedPublisher->Publish(ChestOpenedEvent{chest.Type, count});
    // This flag holds back MetaChestClaimedEvent as well as analytics; the total and
    // ChestOpenedEvent come before it and are not affected.
    if (!chest.SendOpenEvent) return;
    SendOpenEvent(chest, chestSource, replaced, count, multiple);
    if (!_chestClaimedPublisher) return;
    // A multiple opening claims each of its chests with the whole contents.
    for (std::int32_t i = 0; i < count; ++i) {
        _chestClaimedPublisher->Publish(
            MetaChestClaimedEvent{&chest, contents, true, std::string(chestSource), replaced});
    }
}

void IdleChestsModule::SendOpenEvent(const ChestResourceData& chest, std::string_view chestSource,
                                     bool replaced, std::int32_t count, bool multiple) {
    if (!_analytics) return;
    // The suffix depends on the multiple flag, not on the count: id "rare" with count 10 is sent
    // as "rare_x10", and a multiple opening of 1 would be "rare_x1".
    const std::string name = !multiple ? chest.Id() : StringFormat::Format("{0}_x{1}", {chest.Id(), count});
    const std::int32_t progress = _levelPassStatistic ? _levelPassStatistic->WavesCount(LevelMode::Main) : 1;
    AnalyticsParameters parameters{{"ChestName", name},
                                   {"ChestRarity", AnalyticsEnum{EnumExtensions::ToStringCached(chest.Type)}},
                                   {"CurrentMainProgress", progress},
                                   {"Source", std::string(chestSource)},
                                   {"Replaced", replaced}};
    _analytics->TrackEvent("ChestOpened", parameters, AnalyticsNetworkType::DefaultNetworks);
}

}  // namespace game
