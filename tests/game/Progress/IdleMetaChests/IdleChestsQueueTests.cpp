/*
 * Checks the six-slot queue in which chests from the wallet wait until they may be opened. A chest
 * is granted by adding it to the wallet; the module hears of the new item and places it, opening
 * another chest first when the queue is full. The tests follow this through a shared journal of
 * queue messages, move a fake clock by hand, and compare queue and wallet afterwards, because the
 * two must hold the same chests. Free, paid, lose screen and ad chests, the repair of saved data
 * and the validation of the settings are covered too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Chests/ChestInventoryData.h"
#include "game/Data/Idle/Chests/ChestModuleConfig.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Data/LootBox/FixedLootBoxConfig.h"
#include "game/Progress/Equipment/LootBox/LootBoxModule.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/IdleMetaChests/ChestEvents.h"
#include "game/Progress/IdleMetaChests/IChestLocks.h"
#include "game/Progress/IdleMetaChests/IdleChestsModule.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "tests/game/Progress/Economy/Rewards/Support/RewardsWallet.h"
#include "tests/game/Services/Analytics/Support/RecordingAnalyticsProvider.h"

namespace game {

namespace chest_queue_tests {

// Ignores the mode, as the wave number plays no part in these tests.
class FixedWaves final : public ILevelPassStatistic {
public:
    int WavesCount(LevelMode) const override { return 7; }
};

// Gives one answer for whatever lock it is asked about, so a test opens or closes them all with
// one switch.
class SwitchLocks final : public IChestLocks {
public:
    bool IsUnlocked(const Lock*) override { return open; }
    bool open = true;
};

// The queue's messages as lines, in the order they were published.
class Journal {
public:
    // One publisher per message type, all writing into the same journal. The message type picks
    // the Write overload, so the order between different messages is kept, which separate lists
    // would lose.
    template <class T>
    class Of final : public engine::IPublisher<T> {
    public:
        explicit Of(Journal& journal) : _journal(journal) {}
        void Publish(const T& message) override { _journal.Write(message); }

    private:
        Journal& _journal;
    };

    void Write(const ChestQueueChanged& m) {
        // A message without chest data means that the slot has become empty.
        lines.push_back(m.Data ? "placed " + m.Data->Id() + " in " + std::to_string(m.QueuePosition)
                               : "emptied " + std::to_string(m.QueuePosition));
    }
    void Write(const ReplacedChestEvent& m) {
        lines.push_back("replaced " + m.OldBox->Id() + " for " + m.NewBox->Id());
        // The whole message is kept as well, since the line leaves out the rewards.
        replacements.push_back(m);
    }

    std::vector<std::string> lines;
    std::vector<ReplacedChestEvent> replacements;
};

// For messages whose order against the queue's doesn't matter here; they stay out of the journal.
template <class T>
class Recording final : public engine::IPublisher<T> {
public:
    void Publish(const T& message) override { messages.push_back(message); }
    std::vector<T> messages;
};

ChestResourceData Chest(ChestType type, std::int32_t seconds, const FixedLootBoxConfig& box) {
    ChestResourceData chest;
    chest.Type = type;
    chest.OpenTime.SetSeconds(seconds);
    // Only the address is kept, so the box must outlive the chest. The fixture passes boxes that
    // are already stored as records.
    chest.ContentsConfig = &box;
    return chest;
}

FixedLootBoxConfig Box(const GameResourceBase& drop, std::int32_t count) {
    FixedLootBoxConfig box;
    // Equal bounds make the drop a fixed count.
    box.ResourceDrops = {ResourceDrop{drop, count, count}};
    return box;
}

// Chests of 15 minutes, 3 hours and 8 hours whose boxes give 4 coins, a gift chest whose box gives a
// common chest, and the chest module's settings: 10 minutes per crystal, two lose chests, an ad chest.
class IdleChestsQueueTests : public ::testing::Test {
protected:
    IdleChestsQueueTests() {
        // Runs after all members are initialised, so the module already holds the addresses of
        // config and levelData and sees the values filled in here.
        config.TimeDecreasePerCurrency = 10;
        config.TimeDecreaseResource = crystals;
        // The kind of lock is of no importance, as the switch answers for it.
        config.AutoLoseChests = std::make_shared<ByCompletedWavesLock>();
        config.LoseScreenChest = {loseFirst, loseLater};
        config.HomeScreenAdChest = adChest;
        levelData.Mode = LevelMode::Main;
    }

    // Goes through the wallet rather than the queue: the module learns of the item from the
    // wallet's count change and has placed or opened the chest by the time Add returns.
    void Grant(const ChestResourceData& chest) { wallet->Add(chest, 1, Grade::Common, "test", false, false); }
    // The clock moves only here, so chests granted without a call in between count from the same
    // moment.
    void Later(engine::TimeSpan span) { clock.Now = clock.Now + span; }
    std::int64_t Now() const { return clock.Now.Ticks(); }
    std::size_t ChestItems() {
        std::size_t count = 0;
        for (const auto& item : wallet->GetAllUnStackableResources()) {
            // Unstackable items can be of other kinds too, so only those with chest data are
            // counted.
            if (dynamic_cast<const ChestInventoryData*>(item->ItemData.get())) ++count;
        }
        return count;
    }
    // Every slot's chest is a wallet item, and every wallet chest is in a slot.
    void ExpectConsistent() {
        std::size_t queued = 0;
        for (const auto& slot : chests.ChestsQueue()) {
            // Skips empty slots and locked ones, whose opening time is the negative marker.
            if (!slot || slot->OpenTime < 0) continue;
            ++queued;
            std::shared_ptr<UnStackableGameResourceItem> item;
            EXPECT_TRUE(wallet->TryGetByGuid(slot->Guid, item)) << "a slot whose item is gone";
        }
        // Every queued chest was found in the wallet above, so equal counts mean that the wallet
        // has no chest left over.
        EXPECT_EQ(queued, ChestItems()) << "a wallet chest in no slot";
    }

    // The order of the members matters. Records come before the wallet that is built on their
    // scope, boxes before the chests that point at them, and the chest module stands last because
    // it receives the addresses of nearly everything above it.
    rewards_test_support::RewardsWallet economy;
    const CoinsResource* coins = &economy.Scope().Records().Add(CoinsResource{});
    const CrystalsResource* crystals = &economy.Scope().Records().Add(CrystalsResource{});
    const FixedLootBoxConfig* coinBox = &economy.Scope().Records().Add(Box(*coins, 4), "Box_Coins");
    const ChestResourceData* common =
        &economy.Scope().Records().Add(Chest(ChestType::Common, 15 * 60, *coinBox), "Chest_Common");
    const ChestResourceData* super =
        &economy.Scope().Records().Add(Chest(ChestType::Super, 3 * 3600, *coinBox), "Chest_Super");
    const ChestResourceData* mega =
        &economy.Scope().Records().Add(Chest(ChestType::Mega, 8 * 3600, *coinBox), "Chest_Mega");
    const FixedLootBoxConfig* giftBox = &economy.Scope().Records().Add(Box(*common, 1), "Box_Gift");
    // Opens after one minute and holds another chest instead of coins, which is what makes one
    // opening start a second grant.
    const ChestResourceData* gift =
        &economy.Scope().Records().Add(Chest(ChestType::Super, 60, *giftBox), "Chest_Gift");
    // The two lose chests have no waiting time and different types, so that a test can tell them
    // apart.
    const ChestResourceData* loseFirst =
        &economy.Scope().Records().Add(Chest(ChestType::Common, 0, *coinBox), "Chest_LoseFirst");
    const ChestResourceData* loseLater =
        &economy.Scope().Records().Add(Chest(ChestType::Super, 0, *coinBox), "Chest_LoseLater");
    const ChestResourceData* adChest =
        &economy.Scope().Records().Add(Chest(ChestType::Common, 15 * 60, *coinBox), "Chest_Ad");
    GameResourcesModule* wallet = &economy.Build();
    // A reference to the scope's own clock, so moving it moves the time for the module too.
    economy_test::EconomyClock& clock = economy.Scope().Clock();
    ChestModuleConfig config;
    std::unique_ptr<engine::Container> states = [] {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<IdleMetaChestsState>());
        builder.RegisterInstance(std::make_unique<LootBoxModuleState>());
        return builder.Build();
    }();
    LazyState<IdleMetaChestsState> chestsState{*states};
    LazyState<LootBoxModuleState> lootBoxesState{*states};
    LootBoxModule lootBoxes{lootBoxesState, *wallet};
    test::RecordingAnalyticsProvider analytics;
    FixedWaves waves;
    Recording<ChestOpenedEvent> opened;
    Recording<MetaChestClaimedEvent> claimed;
    Journal journal;
    Journal::Of<ChestQueueChanged> queueChanged{journal};
    Journal::Of<ReplacedChestEvent> replaced{journal};
    SwitchLocks locks;
    IdleLevelDataHolder levelData;
    IdleChestsModule chests{chestsState,
                            &lootBoxes,
                            &opened,
                            &claimed,
                            &analytics,
                            &waves,
                            wallet,
                            &config,
                            &economy.Scope().Resolve<IDefinitionsProvider>(),
                            &clock,
                            &economy.Scope().Resolve<engine::ISubscriber<UnStackableResourceCountChanged>>(),
                            &queueChanged,
                            &replaced,
                            &locks,
                            &levelData};
};

TEST_F(IdleChestsQueueTests, AGrantedChestTakesTheFirstFreeSlotCountingDownFromNow) {
    Grant(*mega);
    Later(engine::TimeSpan::FromMinutes(1));
    Grant(*common);
    const auto& queue = chests.ChestsQueue();
    ASSERT_EQ(queue.size(), IdleChestsModule::QueueLimit);
    ASSERT_TRUE(queue[0] && queue[1]);
    EXPECT_EQ(queue[1]->OpenTime, Now() + engine::TimeSpan::FromMinutes(15).Ticks());
    // The Mega chest was granted a minute before, so its 8 hours count from then and not from the
    // current time.
    EXPECT_EQ(queue[0]->OpenTime,
              Now() - engine::TimeSpan::FromMinutes(1).Ticks() + engine::TimeSpan::FromHours(8).Ticks());
    EXPECT_FALSE(queue[2].has_value());
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"placed Chest_Mega in 0", "placed Chest_Common in 1"}));
    ExpectConsistent();
}

// The seventh chest opens the one closest to opening (the lower slot on equal times) before it is placed
// in the freed slot: removal, replacement, placement.
TEST_F(IdleChestsQueueTests, ASeventhChestOpensTheEarliestAndTakesItsSlot) {
    // Fills slots 0 to 5. The two Common chests, in slots 1 and 3, are due at the same moment
    // since the clock stands still, so slot 1 has to win.
    for (const ChestResourceData* chest : {mega, common, super, common, mega, super}) Grant(*chest);
    journal.lines.clear();
    const std::int64_t coinsBefore = wallet->Count(*coins);
    Grant(*mega);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"emptied 1", "replaced Chest_Common for Chest_Mega",
                                                       "placed Chest_Mega in 1"}));
    // The chest that had to go isn't lost: its box pays out its 4 coins.
    EXPECT_EQ(wallet->Count(*coins), coinsBefore + 4);
    ASSERT_EQ(journal.replacements.size(), 1u);
    ASSERT_EQ(journal.replacements[0].Rewards.size(), 1u);
    // The rewards belong to the chest that was opened, not to the one that takes its place.
    EXPECT_EQ(journal.replacements[0].Rewards[0].Chest, common);
    ASSERT_EQ(claimed.messages.size(), 1u);
    EXPECT_TRUE(claimed.messages[0].Replaced);
    EXPECT_EQ(claimed.messages[0].Source, "meta");
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].Get("Replaced"), AnalyticsValue(true));
    EXPECT_EQ(chests.TotalOpenedChestCount(), 1);
    // One chest left and one came, so the wallet still holds six.
    EXPECT_EQ(ChestItems(), 6u);
    ExpectConsistent();
}

TEST_F(IdleChestsQueueTests, ALockedSlotCountsAsTakenAndIsNeverOpenedToMakeRoom) {
    chests.SetPurchasableChestSlotAvailable(0, false);
    // Slot 0 is locked, so these five fill slots 1 to 5, and the Common chest in slot 5 is the
    // earliest.
    for (const ChestResourceData* chest : {mega, super, mega, super, common}) Grant(*chest);
    journal.lines.clear();
    Grant(*mega);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"emptied 5", "replaced Chest_Common for Chest_Mega",
                                                       "placed Chest_Mega in 5"}));
    ASSERT_TRUE(chests.ChestsQueue()[0]);
    // The marker -1 is smaller than any real opening time, so a search for the earliest must pass
    // over it or it would pick the locked slot.
    EXPECT_EQ(chests.ChestsQueue()[0]->OpenTime, -1) << "the marker stays";
    ExpectConsistent();
}

// With no room to make the new chest opens at once and is shown; it is never left in the wallet outside
// the queue, where the next start would delete it.
TEST_F(IdleChestsQueueTests, WithNoRoomToMakeTheNewChestOpensAtOnce) {
    for (std::int32_t i = 0; i < 6; ++i) chests.SetPurchasableChestSlotAvailable(i, false);
    Grant(*mega);
    EXPECT_EQ(wallet->Count(*coins), 4);
    EXPECT_EQ(ChestItems(), 0u);
    // With nothing to replace, the new chest is named as both the old and the new one.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"replaced Chest_Mega for Chest_Mega"}));
    EXPECT_EQ(chests.TotalOpenedChestCount(), 1);
    for (const auto& slot : chests.ChestsQueue()) EXPECT_EQ(slot->OpenTime, -1);
}

TEST_F(IdleChestsQueueTests, AnEarliestChestWithoutWalletItemMakesNoRoomAndTheNewChestOpensAtOnce) {
    Grant(*common);
    for (std::int32_t i = 0; i < 5; ++i) Grant(*mega);
    // Takes the item away behind the queue's back: slot 0 still holds the earliest time, but there
    // is nothing in the wallet to open for it.
    wallet->RemoveUnStackable(chests.ChestsQueue()[0]->Guid, "test");
    journal.lines.clear();
    Grant(*super);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"replaced Chest_Super for Chest_Super"}));
    EXPECT_EQ(wallet->Count(*coins), 4);
    // The five Mega chests remain. The Common item was removed above and the Super chest never got
    // a slot.
    EXPECT_EQ(ChestItems(), 5u) << "the new chest's item is gone with its opening";
}

// A chest whose opening grants another chest: the inner grant needs room too and takes the next
// earliest, never the chest being opened; queue and wallet agree afterwards.
TEST_F(IdleChestsQueueTests, MakingRoomIsReentrantWhenTheOpenedChestGrantsAChest) {
    Grant(*gift);
    for (std::int32_t i = 0; i < 5; ++i) {
        // Spreads the Mega chests a minute apart, so after the gift in slot 0 the next earliest is
        // clearly the one in slot 1.
        Later(engine::TimeSpan::FromMinutes(1));
        Grant(*mega);
    }
    journal.lines.clear();
    Grant(*super);
    // The Super chest makes the gift open, and the gift grants a Common chest while all slots are
    // still taken. That inner grant opens the Mega chest in slot 1 and takes its place. Only then
    // is slot 0 emptied and given to the Super chest.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"emptied 1", "replaced Chest_Mega for Chest_Common",
                                        "placed Chest_Common in 1", "emptied 0",
                                        "replaced Chest_Gift for Chest_Super", "placed Chest_Super in 0"}));
    // The gift and the Mega chest; the Super and the Common chest are still waiting.
    EXPECT_EQ(chests.TotalOpenedChestCount(), 2);
    EXPECT_EQ(ChestItems(), 6u);
    ExpectConsistent();
}

TEST_F(IdleChestsQueueTests, TheAdChestTakesItsSlotWhileItIsEmptyOtherwiseTheFirstEmptyOne) {
    // Slot 4 is asked for and empty, so it is used although slot 0 comes first.
    chests.ReceiveHomeScreenAdChest(4);
    ASSERT_TRUE(chests.ChestsQueue()[4]);
    // Slot 4 is now taken, so the second ad chest falls back to the first empty slot.
    chests.ReceiveHomeScreenAdChest(4);
    ASSERT_TRUE(chests.ChestsQueue()[0]);
    Grant(*mega);
    EXPECT_TRUE(chests.ChestsQueue()[1]) << "the preference ends with the ad chest";
    ExpectConsistent();
}

TEST_F(IdleChestsQueueTests, ThePurchasableSlotLocksOnlyAnEmptySlot) {
    Grant(*mega);
    // Has no effect, as the slot holds a chest; locking must not overwrite it.
    chests.SetPurchasableChestSlotAvailable(0, false);
    ASSERT_TRUE(chests.ChestsQueue()[0]);
    EXPECT_GE(chests.ChestsQueue()[0]->OpenTime, 0) << "the chest stays until opened";
    chests.SetPurchasableChestSlotAvailable(1, false);
    EXPECT_EQ(chests.ChestsQueue()[1]->OpenTime, -1);
    // Unlocking turns the marker back into an empty slot.
    chests.SetPurchasableChestSlotAvailable(1, true);
    EXPECT_FALSE(chests.ChestsQueue()[1].has_value());
    ExpectConsistent();
}

TEST_F(IdleChestsQueueTests, AFreeOpeningWaitsForTheTimeThenEmptiesTheSlot) {
    Grant(*common);
    // A copy, because opening the chest empties the slot it was read from.
    const ChestState entry = *chests.ChestsQueue()[0];
    std::vector<AppliedRewardData> rewards;
    Later(engine::TimeSpan::FromMinutes(14));
    EXPECT_FALSE(chests.TryOpenChest(entry, *common, "meta", false, rewards));
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(ChestItems(), 1u);
    // Exactly 15 minutes have now passed: a chest can be opened at its time, not only after it.
    Later(engine::TimeSpan::FromMinutes(1));
    ASSERT_TRUE(chests.TryOpenChest(entry, *common, "meta", false, rewards));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_TRUE(rewards[0].IsChest);
    // There is one reward for the chest itself, and what its box gave is nested inside it.
    EXPECT_EQ(rewards[0].ChestContents.size(), 1u);
    EXPECT_FALSE(chests.ChestsQueue()[0].has_value());
    EXPECT_EQ(ChestItems(), 0u);
    EXPECT_FALSE(claimed.messages.back().Replaced);
}

TEST_F(IdleChestsQueueTests, TheEarlyPriceIsTheMinutesLeftOverTheMinutesAUnitBuysRoundedUp) {
    const struct {
        double minutesLeft;
        // At 10 minutes per crystal, 90.5 minutes are 9.05 and cost 10, an even 90 cost 9, and the
        // last few seconds still cost 1.
        std::int32_t cost;
    } cases[] = {{90.5, 10}, {90, 9}, {15, 2}, {10, 1}, {0.1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutesLeft);
        // This entry is in no slot: the price follows from the opening time and the clock alone.
        const ChestState entry{engine::Guid::NewGuid(),
                               Now() + engine::TimeSpan::FromMinutes(c.minutesLeft).Ticks()};
        EXPECT_EQ(chests.GetCurrentOpenCost(entry), c.cost);
    }
}

TEST_F(IdleChestsQueueTests, APaidOpeningSpendsThePriceOrChangesNothing) {
    Grant(*super);
    const ChestState entry = *chests.ChestsQueue()[0];
    // One crystal short: 3 hours are 180 minutes, which cost 18.
    wallet->Add(*crystals, 17, Grade::Common, "test", false, true);
    std::vector<AppliedRewardData> rewards;
    EXPECT_FALSE(chests.TryOpenChestPaid(entry, *super, "meta", rewards)) << "180 minutes cost 18";
    // A refused payment must take nothing, not even the part the player has.
    EXPECT_EQ(wallet->Count(*crystals), 17);
    EXPECT_TRUE(chests.ChestsQueue()[0].has_value());
    // 170 minutes are left and cost 17, exactly what the wallet holds.
    Later(engine::TimeSpan::FromMinutes(10));
    ASSERT_TRUE(chests.TryOpenChestPaid(entry, *super, "meta", rewards));
    EXPECT_EQ(wallet->Count(*crystals), 0);
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_FALSE(chests.ChestsQueue()[0].has_value());
    ExpectConsistent();
}

TEST_F(IdleChestsQueueTests, TheLoseChestFollowsTheCountReceivedAndOnlyInTheMainMode) {
    EXPECT_TRUE(chests.CanReceiveLoseChestForFree());
    // The lock decides only whether the lose chest is free. The calls below still hand out chests
    // while it is closed.
    locks.open = false;
    EXPECT_FALSE(chests.CanReceiveLoseChestForFree());
    // The number already received picks the entry: 0 gives the first, 1 the second, and from then
    // on the last one repeats.
    const std::vector<const ChestResourceData*> expected = {loseFirst, loseLater, loseLater};
    for (const ChestResourceData* chest : expected) {
        const std::vector<AppliedRewardData> rewards = chests.ReceiveLoseChest();
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_EQ(rewards[0].Chest, chest);
        EXPECT_EQ(claimed.messages.back().Source, "loseScreen");
    }
    EXPECT_EQ(chests.State().ChestCounts.at("lose"), 3);
    EXPECT_EQ(ChestItems(), 0u) << "lose chests never enter the queue";
    // Outside the main mode nothing is handed out and the count stands still, so the place in the
    // list isn't lost.
    levelData.Mode = LevelMode::Hard;
    EXPECT_TRUE(chests.ReceiveLoseChest().empty());
    EXPECT_EQ(chests.State().ChestCounts.at("lose"), 3);
}

// A saved slot whose item the wallet lost is emptied; a wallet chest in no slot is removed; a locked
// marker stays; the record always has six slots.
TEST_F(IdleChestsQueueTests, TheFirstReadEmptiesSlotsWithoutItemsAndDropsUnqueuedChests) {
    // Put into the wallet's record directly, as a saved wallet reads.
    const auto kept = std::make_shared<UnStackableGameResourceItem>(
        engine::Guid::NewGuid(), std::make_shared<ChestInventoryData>("Chest_Mega"));
    const auto stray = std::make_shared<UnStackableGameResourceItem>(
        engine::Guid::NewGuid(), std::make_shared<ChestInventoryData>("Chest_Common"));
    wallet->State().UnStackableResourcesData.push_back(kept);
    wallet->State().UnStackableResourcesData.push_back(stray);
    // The record is filled before the first call to ChestsQueue, since that first read is what
    // brings queue and wallet into line.
    IdleMetaChestsState& saved = states->Resolve<IdleMetaChestsState>();
    // Three slots for three cases: an item the wallet doesn't know, one it has, and a locked slot.
    // The record is also three slots short, and the read fills it up to six.
    saved.Chests = {ChestState{engine::Guid::NewGuid(), 5}, ChestState{kept->Guid, 6},
                    ChestState{engine::Guid(), -1}};
    const auto& queue = chests.ChestsQueue();
    ASSERT_EQ(queue.size(), 6u);
    EXPECT_FALSE(queue[0].has_value());
    ASSERT_TRUE(queue[1]);
    // The kept chest stays in its own slot; the emptied slot before it isn't closed up.
    EXPECT_EQ(queue[1]->Guid, kept->Guid);
    ASSERT_TRUE(queue[2]);
    EXPECT_EQ(queue[2]->OpenTime, -1);
    std::shared_ptr<UnStackableGameResourceItem> item;
    // The stray chest had no slot to wait in, so it is removed from the wallet and not queued.
    EXPECT_FALSE(wallet->TryGetByGuid(stray->Guid, item));
    ExpectConsistent();
}

TEST(ChestModuleConfigTests, BrokenSettingsFailNamingTableAndField) {
    GameResource currency;
    currency.SetAssetName("Crystals_Res");
    ChestResourceData chest;
    chest.SetAssetName("Chest_Lose");
    // Makes a fresh valid configuration for each case, so only the one field a case breaks can be
    // at fault. It points at the currency and the chest above, which outlive it.
    const auto valid = [&] {
        ChestModuleConfig config;
        config.TimeDecreaseResource = &currency;
        config.LoseScreenChest = {&chest};
        config.HomeScreenAdChest = &chest;
        // Fills every template name, so that a case which clears one leaves just that one empty.
        for (std::string* name :
             {&config.CommonChestPrefab, &config.CommonChestPrefabSimple, &config.SuperChestPrefab,
              &config.SuperChestPrefabSimple, &config.MegaChestPrefab, &config.MegaChestPrefabSimple,
              &config.CommonExpChestPrefab, &config.CommonExpChestPrefabSimple, &config.SuperExpChestPrefab,
              &config.SuperExpChestPrefabSimple, &config.MegaExpChestPrefab,
              &config.MegaExpChestPrefabSimple}) {
            *name = "Template";
        }
        return config;
    };
    // The baseline has to pass, or the failures below would prove nothing about the broken field.
    EXPECT_NO_THROW(valid().Validate());
    const struct {
        const char* field;
        std::function<void(ChestModuleConfig&)> breakIt;
    } cases[] = {
        {"TimeDecreasePerCurrency", [](ChestModuleConfig& c) { c.TimeDecreasePerCurrency = 0; }},
        {"TimeDecreasePerCurrency", [](ChestModuleConfig& c) { c.TimeDecreasePerCurrency = -2; }},
        {"LoseScreenChest", [](ChestModuleConfig& c) { c.LoseScreenChest.clear(); }},
        {"MegaExpChestPrefabSimple", [](ChestModuleConfig& c) { c.MegaExpChestPrefabSimple.clear(); }},
        {"SuperChestPrefab", [](ChestModuleConfig& c) { c.SuperChestPrefab.clear(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        ChestModuleConfig config = valid();
        // Zero and negative values are separate cases for the minutes per unit, as both must be
        // refused.
        c.breakIt(config);
        try {
            config.Validate();
            // Reached only when the broken settings pass the validation.
            ADD_FAILURE() << "accepted";
        } catch (const engine::InvalidOperationException& e) {
            const std::string message = e.what();
            // The message must name both the table and the field, so that whoever edits the
            // settings can find the entry.
            EXPECT_NE(message.find("Data.Idle.Chests.ChestModuleConfig"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

}  // namespace chest_queue_tests
}  // namespace game
