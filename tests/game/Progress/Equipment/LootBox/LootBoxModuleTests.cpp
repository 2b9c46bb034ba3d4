/*
 * Checks loot box pulls from the single module up to a full application start. The fixture wires a
 * LootBoxModule to an in-memory state and a real wallet, so a test gives crystals, pulls, and then
 * compares the returned contents, the wallet and the saved pull counter. Those three must agree: a
 * refused, throwing or previewed pull has to leave the wallet and the counter as they were. The
 * tests after the fixture cover how the state is read from JSON, how it survives a restart through
 * a shared data folder, and how duplicate box names are rejected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/platform/File.h"
#include "engine/platform/Platform.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/LootBox/FixedLootBoxConfig.h"
#include "game/Data/LootBox/WaveLootBoxConfig.h"
#include "game/Progress/Equipment/LootBox/LootBoxInstaller.h"
#include "game/Progress/Equipment/LootBox/LootBoxModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/IdleMetaChests/IdleChestsModule.h"
#include "game/Services/Analytics/AnalyticsProviders/AnalyticsSdk.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Data/Support/RecordsInCode.h"
#include "tests/game/Progress/Economy/Rewards/Support/RewardsWallet.h"
#include "tests/support/TempFolder.h"

namespace game {

namespace {

// Passing the same amount for both bounds of the drop leaves nothing to chance, so tests can
// compare exact counts.
FixedLootBoxConfig Box(std::string name, const GameResourceBase& coins, std::int32_t amount) {
    FixedLootBoxConfig box;
    box.SetAssetName(std::move(name));
    box.ResourceDrops = {ResourceDrop{coins, amount, amount}};
    return box;
}

std::vector<std::int32_t> Amounts(const IdleChestRewardsData& contents) {
    std::vector<std::int32_t> amounts;
    for (const ResourceRewardData& reward : contents.Rewards()) amounts.push_back(reward.Count());
    return amounts;
}

}  // namespace

// A box whose first two pulls are fixed: the first priced in crystals, the second free; the box itself
// costs one crystal, and its multiple pull opens three boxes for four.
class LootBoxModuleTests : public ::testing::Test {
protected:
    // The box keeps raw pointers to the two fixed entries, which are members of the same fixture
    // and so live as long as it does. The second entry gets no pull resource or cost, which is
    // what makes it free.
    LootBoxModuleTests() {
        first = Box("Box_First", *coins, 50);
        first._pullResource = crystals;
        first._pullCost = 3;
        second = Box("Box_Second", *coins, 70);
        box = Box("Box", *coins, 10);
        box._pullResource = crystals;
        box._pullCost = 1;
        box._fixedConfigs = {&first, &second};
        box._costForMultiple = {4, 3};
    }

    // Crystals go in through the wallet itself, so calls add up: giving 2 and then 1 leaves 3 if
    // nothing was spent in between.
    void GiveCrystals(std::int64_t count) {
        wallet->Add(*crystals, count, Grade::Common, "test", false, true);
    }
    // The saved state of the box; an empty one while it has none.
    LootBoxState StateOfBox() {
        // A box that was never pulled and one with zero counters look the same through this
        // helper. A test that must tell them apart has to look into the map itself, as the virtual
        // pull test does.
        const auto& states = lootBoxes.State().LootBoxesStates;
        const auto found = states.find("Box");
        return found == states.end() ? LootBoxState{} : found->second;
    }

    // Members are initialised in the order they are declared, and the later ones depend on it:
    // both resources are added to the records before the wallet is built, and the module takes
    // references to the state and the wallet. Keep this order when adding members.
    rewards_test_support::RewardsWallet economy;
    const CoinsResource* coins = &economy.Scope().Records().Add(CoinsResource{});
    const CrystalsResource* crystals = &economy.Scope().Records().Add(CrystalsResource{});
    GameResourcesModule* wallet = &economy.Build();
    FixedLootBoxConfig first, second, box;
    // The lazy state below is made from this container, so the container is declared first and is
    // destroyed after it.
    std::unique_ptr<engine::Container> stateScope = [] {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<LootBoxModuleState>());
        return builder.Build();
    }();
    LazyState<LootBoxModuleState> state{*stateScope};
    LootBoxModule lootBoxes{state, *wallet};
};

TEST_F(LootBoxModuleTests, TheFirstPullsTakeTheFixedEntriesInOrderAtTheirOwnPricesThenTheBoxItself) {
    // Ten crystals trace the prices: the first fixed entry costs 3 and leaves 7, the second is
    // free, and then the box itself costs 1 a pull, leaving 6 and 5. The fixed counter stops at 2,
    // the number of fixed entries.
    GiveCrystals(10);
    // (coins granted, crystals left, fixed pulls used) after each pull.
    const std::vector<std::tuple<std::int32_t, std::int64_t, std::int32_t>> pulls = {
        {50, 7, 1}, {70, 7, 2}, {10, 6, 2}, {10, 5, 2}};
    std::int64_t coinsBefore = 0;
    // The pulls share one module and wallet, so each row depends on the rows before it and they
    // cannot be reordered.
    for (const auto& [granted, crystalsLeft, fixedPulls] : pulls) {
        IdleChestRewardsData result;
        ASSERT_TRUE(lootBoxes.TryPull(box, "openChest", result));
        EXPECT_EQ(Amounts(result), std::vector<std::int32_t>{granted});
        EXPECT_EQ(wallet->Count(*coins), coinsBefore + granted);
        EXPECT_EQ(wallet->Count(*crystals), crystalsLeft);
        EXPECT_EQ(StateOfBox().FixedPulls, fixedPulls);
        coinsBefore += granted;
    }
    EXPECT_EQ(StateOfBox().PartsCounter, 0) << "fixed contents count no parts";
}

TEST_F(LootBoxModuleTests, ARefusedPullKeepsTheFixedEntryForTheNextPaidPull) {
    // Two crystals are one short of the first entry's price of 3, though they would cover the
    // box's own price of 1. The refusal therefore shows that the price of the upcoming fixed entry
    // is the one that counts.
    GiveCrystals(2);
    IdleChestRewardsData result;
    EXPECT_FALSE(lootBoxes.TryPull(box, "openChest", result));
    EXPECT_FALSE(result.HasRewards());
    EXPECT_EQ(wallet->Count(*crystals), 2);
    EXPECT_EQ(StateOfBox().FixedPulls, 0);

    // One more crystal makes exactly 3, which is enough and is spent down to zero.
    GiveCrystals(1);
    ASSERT_TRUE(lootBoxes.TryPull(box, "openChest", result));
    EXPECT_EQ(Amounts(result), std::vector<std::int32_t>{50}) << "still the first fixed entry";
    EXPECT_EQ(wallet->Count(*crystals), 0);
}

TEST_F(LootBoxModuleTests, TheMultiplePullPaysItsPriceOnceAndTakesTheFixedEntriesFirst) {
    // Three crystals would pay for the first fixed entry alone, but the multiple pull costs 4, so
    // it is refused as a whole and opens nothing.
    GiveCrystals(3);
    IdleChestRewardsData result;
    EXPECT_FALSE(lootBoxes.TryPullMultiple(box, "shopBox", result));
    EXPECT_FALSE(result.HasRewards());
    EXPECT_EQ(wallet->Count(*crystals), 3);
    EXPECT_EQ(StateOfBox().FixedPulls, 0);

    GiveCrystals(1);
    ASSERT_TRUE(lootBoxes.TryPullMultiple(box, "shopBox", result));
    // The order matters as well as the amounts: two fixed entries, then one pull of the box itself
    // to make up three. Together they give 50 + 70 + 10 = 130 coins.
    EXPECT_EQ(Amounts(result), (std::vector<std::int32_t>{50, 70, 10}));
    EXPECT_EQ(wallet->Count(*coins), 130);
    EXPECT_EQ(wallet->Count(*crystals), 0) << "the fixed entries' own prices are covered";
    EXPECT_EQ(StateOfBox().FixedPulls, 2);
}

TEST_F(LootBoxModuleTests, APreviewShowsTheFixedEntryWithoutUsingItUp) {
    // Exactly one paid pull can be afforded. If the preview took the 3 crystals, the real pull
    // after it would be refused.
    GiveCrystals(3);
    IdleChestRewardsData result;
    ASSERT_TRUE(lootBoxes.TryPull(box, "preview", result, true));
    EXPECT_EQ(Amounts(result), std::vector<std::int32_t>{50});
    EXPECT_EQ(StateOfBox().FixedPulls, 0);
    ASSERT_TRUE(lootBoxes.TryPull(box, "openChest", result));
    EXPECT_EQ(wallet->Count(*coins), 50) << "the fixed first pull is still given";
}

TEST_F(LootBoxModuleTests, AVirtualPullGrantsAndChargesNothing) {
    IdleChestRewardsData result;
    // The second entry is pulled here as a box in its own right. It has no fixed entries, so its
    // own drop of 70 is shown while the wallet stays at zero coins.
    ASSERT_TRUE(lootBoxes.TryPull(second, "PurchaseChestSlot", result, true));
    EXPECT_EQ(Amounts(result), std::vector<std::int32_t>{70});
    EXPECT_EQ(wallet->Count(*coins), 0);
    EXPECT_FALSE(lootBoxes.State().LootBoxesStates.contains("Box_Second")) << "a preview leaves no state";
}

TEST_F(LootBoxModuleTests, ContentsThatCannotBeRolledThrowBeforeAnythingIsPaidOrCounted) {
    FixedLootBoxConfig broken;
    broken.SetAssetName("Box_Broken");
    // A default drop names no resource, so it cannot be rolled. The broken box is placed as the
    // fixed first entry, where both kinds of pull reach it.
    broken.ResourceDrops = {ResourceDrop{}};
    box._fixedConfigs = {&broken};
    // Ten crystals cover either price, so a lack of money cannot be what stops these pulls. The
    // contents have to be rolled before payment for the balance to stay at 10.
    GiveCrystals(10);
    IdleChestRewardsData result;
    EXPECT_THROW(lootBoxes.TryPullMultiple(box, "shopBox", result), engine::InvalidOperationException);
    EXPECT_THROW(lootBoxes.TryPull(box, "openChest", result), engine::InvalidOperationException);
    EXPECT_EQ(wallet->Count(*crystals), 10);
    EXPECT_EQ(StateOfBox().FixedPulls, 0);
}

TEST_F(LootBoxModuleTests, AMultiplePullThatOpensNoBoxIsRefusedBeforeItsPriceIsTaken) {
    // The first number is the price and the second the count of boxes opened. A count of zero is a
    // configuration error, so it throws instead of returning false as an unaffordable pull does.
    box._costForMultiple = {4, 0};
    GiveCrystals(10);
    IdleChestRewardsData result;
    EXPECT_THROW(lootBoxes.TryPullMultiple(box, "shopBox", result), engine::InvalidOperationException);
    EXPECT_EQ(wallet->Count(*crystals), 10);
    EXPECT_EQ(StateOfBox().FixedPulls, 0);
}

// The older form kept levels and fixed pulls in two maps of their own; reading merges them into the
// states of boxes that have none, and writes them empty.
TEST(LootBoxModuleStateTests, TheOlderMapsAreMergedIntoBoxesWithoutAState) {
    // Each case pairs a saved JSON text with the states expected after reading it; the name only
    // labels failures.
    struct Case {
        const char* name;
        const char* saved;
        std::map<std::string, LootBoxState, std::less<>> states;
    };
    // The expected numbers are the level, the fixed pulls and the parts counter, in that order.
    // With both older maps, A takes level 3 and 2 fixed pulls, while B and C appear in one map
    // each and get zero for the other value. Older maps never held a parts counter, so it starts
    // at zero.
    const std::vector<Case> cases = {
        {"the current form",
         R"({"LootBoxesStates":{"A":{"Level":1,"FixedPulls":2,"PartsCounter":30}}})",
         {{"A", {1, 2, 30}}}},
        {"levels only", R"({"LootBoxesLevels":{"A":2}})", {{"A", {2, 0, 0}}}},
        {"fixed pulls only", R"({"FixedPulls":{"A":1}})", {{"A", {0, 1, 0}}}},
        {"both maps, a name in one of them",
         R"({"LootBoxesLevels":{"A":3,"B":1},"FixedPulls":{"A":2,"C":4}})",
         {{"A", {3, 2, 0}}, {"B", {1, 0, 0}}, {"C", {0, 4, 0}}}},
        {"a box with a state keeps it",
         R"({"LootBoxesLevels":{"A":3},"FixedPulls":{"A":3},"LootBoxesStates":{"A":{"Level":1,"FixedPulls":1,"PartsCounter":5}}})",
         {{"A", {1, 1, 5}}}},
        {"no maps at all", "{}", {}},
    };
    meta_test_support::MetaTestContext meta;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = meta.Serializer().Deserialize<LootBoxModuleState>(c.saved);
        EXPECT_EQ(read.LootBoxesStates, c.states);
        // Emptying the older maps after the merge leaves the states as the one place that holds
        // the values.
        EXPECT_TRUE(read.LootBoxesLevels.empty());
        EXPECT_TRUE(read.FixedPulls.empty());
    }
}

// The content's reward chest opens at once into the common box, whose fixed first pull is given once:
// after a save and a new start the next opening pulls the box itself. Each opening is reported.
TEST(LootBoxModuleStartsTests, AFixedFirstPullIsNotGivenAgainAfterANewStart) {
    // Both starts use this folder, so it is declared before them and outlives them.
    testing_support::TempFolder folder;
    // The chest is opened through the module that owns chests, not through the loot box module, so
    // the test covers the whole path from chest to box.
    const auto openChest = [](root_test_support::MetaRootContext& start) {
        auto& root = start.Root();
        const auto& chest = root.Resolve<IDefinitionsProvider>().Get<ChestResourceData>("RewardChest_Res");
        return root.Resolve<IdleChestsModule>().GetChestContents(chest, "quest", false);
    };
    {
        // The inner scope ends the first start before the second begins, so the second can learn
        // of the pull only from the folder.
        root_test_support::MetaRootContext start({.dataFolder = folder.Path()});
        const IdleChestRewardsData contents = openChest(start);
        ASSERT_FALSE(contents.Rewards().empty());
        EXPECT_EQ(contents.Rewards()[0].Count(), 500) << "the fixed first pull";
        // Raising the pause and running one frame comes before the first start is torn down,
        // because the state has to be in the folder by then.
        engine::Platform::Current().GetApplication().RaisePause(true);
        start.World().Frames(1);
    }
    root_test_support::MetaRootContext next({.dataFolder = folder.Path()});
    // This is read before the second chest is opened, so the 1 must have come from the save.
    EXPECT_EQ(next.Root().Resolve<LootBoxModule>().State().LootBoxesStates.at("LootBox_Common").FixedPulls,
              1);
    const IdleChestRewardsData contents = openChest(next);
    ASSERT_FALSE(contents.Rewards().empty());
    // The box's own roll is random, so a range is checked. The fixed 500 lies outside 100 to 300,
    // so a repeated first pull would fail here.
    EXPECT_GE(contents.Rewards()[0].Count(), 100);
    EXPECT_LE(contents.Rewards()[0].Count(), 300);
    // One opening in each start: the total is carried over the restart too.
    EXPECT_EQ(next.Root().Resolve<IdleChestsModule>().TotalOpenedChestCount(), 2);
    const std::string lines = engine::File::ReadAllText(folder.Path() / std::string(AnalyticsSdk::FileName));
    // One line a start, its parameters in order.
    const std::string line =
        R"("ChestName":"RewardChest_Res","ChestRarity":"Super","CurrentMainProgress":1,"Source":"quest","Replaced":false)";
    std::size_t opened = 0;
    // Searching again from one past the last hit moves the loop forward; starting at the hit
    // itself would find the same line for ever.
    for (std::size_t at = lines.find(line); at != std::string::npos; at = lines.find(line, at + 1)) ++opened;
    EXPECT_EQ(opened, 2u) << lines;
}

// The saved state of a box is keyed by its name, which is its id: two boxes of one name, of any kinds,
// fail the start naming the name and both tables.
TEST(LootBoxInstallerTests, TwoBoxesOfOneNameFailTheStartNamingThem) {
    economy_test::RecordsInCode records;
    const CoinsResource& coins = records.Add(CoinsResource{}, "Coins_Res");
    // Two fixed boxes and a wave box are registered, and the wave box reuses the name of the
    // first. The clash is therefore between kinds, which a check within one table would not find.
    records.Add(Box("Box_Twice", coins, 1), "Box_Twice");
    records.Add(Box("Box_Once", coins, 1), "Box_Once");
    WaveLootBoxConfig wave;
    wave.MaxWavesPerLevel = {10};
    wave._levels.resize(2);
    wave._canDropExtraParts = false;
    records.Add(std::move(wave), "Box_Twice");
    // The text stays empty if nothing is thrown, and then the searches below fail, so a missing
    // exception does not pass unnoticed.
    std::string error;
    try {
        LootBoxInstaller::ValidateLootBoxes(records.Provider());
    } catch (const engine::Exception& e) {
        error = e.what();
    }
    EXPECT_NE(error.find("Box_Twice"), std::string::npos) << error;
    EXPECT_NE(error.find("table 2"), std::string::npos) << error;
    EXPECT_NE(error.find("table 4"), std::string::npos) << error;
}

}  // namespace game
