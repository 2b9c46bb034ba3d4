/*
 * Checks what opening a chest sets off when no queue is involved: the opened count, the opened
 * message, the analytics event and the claim, in that order. The fixture connects the chest module
 * to a real wallet and loot box module and to publishers that note how many analytics events had
 * been sent before each message. Single openings give the contents outright, while the multiple
 * opening has to be paid from the wallet first. A refused payment must leave no trace in any of
 * these places.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/LootBox/FixedLootBoxConfig.h"
#include "game/Progress/Equipment/LootBox/LootBoxModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/IdleMetaChests/ChestEvents.h"
#include "game/Progress/IdleMetaChests/IdleChestsModule.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "tests/game/Progress/Economy/Rewards/Support/RewardsWallet.h"
#include "tests/game/Services/Analytics/Support/RecordingAnalyticsProvider.h"

namespace game {

namespace {

// The modes answer differently, so the 12 expected in the analytics proves that the main mode was
// asked.
class FixedWaves final : public ILevelPassStatistic {
public:
    int WavesCount(LevelMode mode) const override { return mode == LevelMode::Main ? 12 : 1; }
};

// Keeps each message with the number of analytics events sent before it.
template <class T>
class OrderedPublisher final : public engine::IPublisher<T> {
public:
    explicit OrderedPublisher(const test::RecordingAnalyticsProvider& analytics) : _analytics(analytics) {}
    void Publish(const T& message) override {
        // Both lists grow together: eventsBefore[i] belongs to messages[i]. A 0 means the message
        // came before the first analytics event, a 1 that it followed it.
        messages.push_back(message);
        eventsBefore.push_back(_analytics.events.size());
    }
    std::vector<T> messages;
    std::vector<std::size_t> eventsBefore;

private:
    const test::RecordingAnalyticsProvider& _analytics;
};

}  // namespace

// A Mega chest whose box gives 4 coins a pull, 3 boxes for 6 crystals in its multiple pull.
class IdleChestsModuleTests : public ::testing::Test {
protected:
    IdleChestsModuleTests() {
        box.SetAssetName("Box_Mega");
        // Equal lower and upper bounds make the drop exactly 4 coins, with no chance involved.
        box.ResourceDrops = {ResourceDrop{*coins, 4, 4}};
        box._pullResource = crystals;
        // The cost comes first, then the number of boxes: 6 crystals for 3.
        box._costForMultiple = {6, 3};
        chest.SetAssetName("Chest_Mega");
        chest.Type = ChestType::Mega;
        // The chest only points at the box, and both are fixture members, so the box lives as long
        // as the chest.
        chest.ContentsConfig = &box;
    }

    void GiveCrystals(std::int64_t count) {
        wallet->Add(*crystals, count, Grade::Common, "test", false, true);
    }

    // The members are initialised in this order, and it matters: both resource records are added
    // to the scope before the wallet is built on it.
    rewards_test_support::RewardsWallet economy;
    const CoinsResource* coins = &economy.Scope().Records().Add(CoinsResource{});
    const CrystalsResource* crystals = &economy.Scope().Records().Add(CrystalsResource{});
    GameResourcesModule* wallet = &economy.Build();
    FixedLootBoxConfig box;
    ChestResourceData chest;
    // The container owns the two state records, so it must come before the lazy states that read
    // from it.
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
    OrderedPublisher<ChestOpenedEvent> opened{analytics};
    OrderedPublisher<MetaChestClaimedEvent> claimed{analytics};
    // The remaining constructor arguments, such as the wallet, the clock and the chest queue's
    // publishers, are left at their defaults, as these tests open chests directly.
    IdleChestsModule chests{chestsState, &lootBoxes, &opened, &claimed, &analytics, &waves};
};

TEST_F(IdleChestsModuleTests, AnOpeningSendsChestOpenedWithItsParametersInOrderThenClaimsTheChest) {
    const IdleChestRewardsData contents = chests.GetChestContents(chest, "quest", true);
    ASSERT_EQ(contents.Rewards().size(), 1u);
    EXPECT_EQ(chests.TotalOpenedChestCount(), 1);
    ASSERT_EQ(opened.messages.size(), 1u);
    EXPECT_EQ(opened.messages[0].ChestType, ChestType::Mega);
    EXPECT_EQ(opened.messages[0].Count, 1);
    EXPECT_EQ(opened.eventsBefore[0], 0u) << "the opening is published before the analytics line";

    ASSERT_EQ(analytics.events.size(), 1u);
    const auto& event = analytics.events[0];
    EXPECT_EQ(event.name, "ChestOpened");
    EXPECT_EQ(event.networks, AnalyticsNetworkType::DefaultNetworks);
    const std::vector<std::pair<std::string, AnalyticsValue>> expected = {
        {"ChestName", std::string("Chest_Mega")},
        {"ChestRarity", AnalyticsEnum{"Mega"}},
        {"CurrentMainProgress", std::int32_t{12}},
        {"Source", std::string("quest")},
        {"Replaced", true}};
    // Compared as a list of pairs, so the order of the parameters counts as well as their values.
    EXPECT_EQ(event.parameters, expected);

    ASSERT_EQ(claimed.messages.size(), 1u);
    EXPECT_EQ(claimed.eventsBefore[0], 1u) << "the claim follows the analytics line";
    const MetaChestClaimedEvent& claim = claimed.messages[0];
    // The claim refers to the very chest that was opened, not to a copy.
    EXPECT_EQ(claim.ChestData, &chest);
    EXPECT_EQ(claim.Rewards.Rewards().size(), 1u);
    EXPECT_TRUE(claim.ShowTapToOpen);
    EXPECT_EQ(claim.Source, "quest");
    EXPECT_TRUE(claim.Replaced);
}

TEST_F(IdleChestsModuleTests, AChestThatSendsNoOpenEventIsStillCountedAndPublishedAsOpened) {
    // The flag turns off more than the analytics event: the claim isn't published either, while
    // the count and the opened message stay.
    chest.SendOpenEvent = false;
    EXPECT_TRUE(chests.GetChestContents(chest, "quest", false).HasRewards());
    EXPECT_EQ(chests.TotalOpenedChestCount(), 1);
    EXPECT_EQ(opened.messages.size(), 1u);
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_TRUE(claimed.messages.empty());
}

TEST_F(IdleChestsModuleTests, AMultipleOpeningCountsEveryBoxSendsOneLineAndClaimsEachChest) {
    // The wallet has no crystals yet, so the opening is refused before anything is counted or
    // published.
    const IdleChestRewardsData refused = chests.GetChestContentsForMultiple(chest, "shopBox");
    EXPECT_FALSE(refused.HasRewards());
    EXPECT_EQ(chests.TotalOpenedChestCount(), 0);
    EXPECT_TRUE(opened.messages.empty());
    EXPECT_TRUE(analytics.events.empty());

    GiveCrystals(6);
    const IdleChestRewardsData contents = chests.GetChestContentsForMultiple(chest, "shopBox");
    EXPECT_EQ(contents.Rewards().size(), 3u);
    // Three boxes of 4 coins each, and the 6 crystals are spent to the last one.
    EXPECT_EQ(wallet->Count(*coins), 12);
    EXPECT_EQ(wallet->Count(*crystals), 0);
    EXPECT_EQ(chests.TotalOpenedChestCount(), 3);
    ASSERT_EQ(opened.messages.size(), 1u);
    // The three boxes share one opened message with their count and one analytics event, but each
    // gets its own claim.
    EXPECT_EQ(opened.messages[0].Count, 3);
    ASSERT_EQ(analytics.events.size(), 1u);
    // The number of boxes is added to the chest's name.
    EXPECT_EQ(analytics.events[0].Get("ChestName"), AnalyticsValue(std::string("Chest_Mega_x3")));
    EXPECT_EQ(analytics.events[0].Get("Source"), AnalyticsValue(std::string("shopBox")));
    EXPECT_EQ(analytics.events[0].Get("Replaced"), AnalyticsValue(false));
    ASSERT_EQ(claimed.messages.size(), 3u);
    for (const MetaChestClaimedEvent& claim : claimed.messages) {
        EXPECT_EQ(claim.Rewards.Rewards().size(), 3u) << "each claim carries the whole contents";
        EXPECT_FALSE(claim.Replaced);
    }
}

}  // namespace game
