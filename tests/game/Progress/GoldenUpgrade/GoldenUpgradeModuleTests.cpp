/*
 * Checks buying golden upgrades: stat levels paid with coins, the level-up that resets them and
 * raises a common multiplier, and the values that reach the player as booster effects. Most tests
 * set the record, coins, waves or lock of a small world directly, call the module and compare its
 * result codes, the record, the wallet and the published messages. The module reads that same
 * record on each call, so a test may change it between calls. The last tests cover the
 * configuration: sprite choice, stat lookup, the binary table and the check at the start.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/GoldenUpgrade/Core/GoldenUpgradeModule.h"
#include "tests/game/Core/App/Meta/Support/PinnedRecordsTest.h"
#include "tests/game/Progress/GoldenUpgrade/GoldenUpgradeWorld.h"

namespace {

using game::GoldenUpgradeResult;
using golden_test::GoldenUpgradeWorld;

// Collects what a broker publishes from the moment the log is made. The callback captures this, so
// a log must stay where it was constructed, and the subscription it holds lasts as long as the log
// does.
template <class T>
struct Log {
    explicit Log(engine::MessageBroker<T>& broker)
        : subscription(broker.Subscribe([this](const T& m) { messages.push_back(m); })) {}
    engine::Subscription subscription;
    std::vector<T> messages;
};

// Two golden levels: stat values 1/2/3/4 at price 10, cap 2, level-up 100 at wave 5, +0.5; then
// 10/20/30/40 at price 20, cap 3, level-up 300 at wave 9, +1.
struct GoldenUpgradeModuleTests : ::testing::Test {
    GoldenUpgradeWorld g;
    GoldenUpgradeModuleTests() {
        // The float is the first stat's value; the world derives the other three as two, three and
        // four times it. The levels are added here because the module is made only when a test
        // first asks for it.
        g.AddLevel(1.0f, 10, 2, 100, 5, 0.5f);
        g.AddLevel(10.0f, 20, 3, 300, 9, 1.0f);
    }
    void MaxAllStats() {
        // Two is the cap of the first golden level only. The loop writes by index, so the module
        // must have been made before, as that pads the list to four stats.
        for (int s = 0; s < 4; ++s) g.state.StatLevels[static_cast<std::size_t>(s)] = 2;
    }
};

TEST_F(GoldenUpgradeModuleTests, ANewPlayerBuysAStatLevelForCoinsAndTheEffectGrowsByItsValue) {
    g.world.GiveCoins(25);
    auto& module = g.Module();
    EXPECT_EQ(g.state.StatLevels, (std::vector<std::int32_t>{0, 0, 0, 0})) << "padded to the stats";
    Log<game::ApplyBoosterEffectEvent> applied(g.apply);
    Log<game::FeatureChangeEvent> features(g.featureChanged);
    int updates = 0;
    auto subscription = module.StateUpdated.Subscribe([&updates] { ++updates; });
    // Starts with a value the purchase must not return, so the check below proves that the call
    // wrote it.
    GoldenUpgradeResult state = GoldenUpgradeResult::MaxLevelReached;
    ASSERT_TRUE(module.TryUpgradeStat(1, state));
    EXPECT_EQ(state, GoldenUpgradeResult::CanLevelUp);
    EXPECT_EQ(g.state.StatLevels, (std::vector<std::int32_t>{0, 1, 0, 0}));
    EXPECT_TRUE(g.state.IsChanged());
    // 25 coins less the price of 10.
    EXPECT_EQ(g.world.Wallet().Count("Coins_Res"), 15);
    ASSERT_EQ(applied.messages.size(), 1u);
    // The second stat is worth 2 per level and the multiplier is still 1, so one bought level adds
    // 1 x 2.
    EXPECT_FLOAT_EQ(applied.messages[0].StackCount, 2.0f);
    EXPECT_EQ(applied.messages[0].BoosterEffectData, g.config->Stats[1].Booster.Get());
    EXPECT_EQ(features.messages.size(), 1u);
    EXPECT_EQ(updates, 1);
    const auto& event = g.world.Analytics().Events.back();
    EXPECT_EQ(event.name, "GoldenUpgrade");
    EXPECT_EQ(event.parameters.at("UpgradeType"), "Health");
    EXPECT_EQ(event.parameters.at("CoinsPrice"), "10");
}

TEST_F(GoldenUpgradeModuleTests, AStatPurchaseWithoutCoinsOrAtTheCapChangesNothing) {
    g.world.GiveCoins(5);
    auto& module = g.Module();
    GoldenUpgradeResult state{};
    std::int32_t price = -1;
    // The price is reported even when the player can't pay it.
    EXPECT_EQ(module.CanUpgradeStat(0, price), GoldenUpgradeResult::NotEnoughMoney);
    EXPECT_EQ(price, 10);
    EXPECT_FALSE(module.TryUpgradeStat(0, state));
    EXPECT_EQ(state, GoldenUpgradeResult::NotEnoughMoney);
    EXPECT_EQ(g.world.Wallet().Count("Coins_Res"), 5);
    // Written straight into the record, which the next call reads again.
    g.state.StatLevels[0] = 2;
    EXPECT_EQ(module.CanUpgradeStat(0, price), GoldenUpgradeResult::MaxLevelReached);
    EXPECT_EQ(price, 0) << "at the cap even though another golden level exists";
    // Neither the padding of the stat list, nor the refused purchase, nor the direct write above
    // marks the record as changed.
    EXPECT_FALSE(g.state.IsChanged());
}

TEST_F(GoldenUpgradeModuleTests, TheLevelUpChecksEveryConditionAtOnce) {
    auto& module = g.Module();
    std::int32_t price = 0;
    std::int32_t wave = 0;
    // The results are flags joined with a bitwise or. Comparing the whole value catches a check
    // that would stop at the first unmet condition.
    EXPECT_EQ(module.CanLevelUp(price, wave), GoldenUpgradeResult::NotAllStatsMaxed |
                                                  GoldenUpgradeResult::NotUnlockedWave |
                                                  GoldenUpgradeResult::NotEnoughMoney);
    EXPECT_EQ(price, 100);
    EXPECT_EQ(wave, 5);
    MaxAllStats();
    g.waves.highestWave = 5;  // the waves count is that wave plus one
    g.world.GiveCoins(100);
    EXPECT_EQ(module.CanLevelUp(price, wave), GoldenUpgradeResult::CanLevelUp);
}

TEST_F(GoldenUpgradeModuleTests, ALevelUpResetsTheStatsAndRaisesEveryValueByTheMultiplier) {
    auto& module = g.Module();
    MaxAllStats();
    g.waves.highestWave = 5;
    g.world.GiveCoins(100);
    // At the cap: 2 levels x value; multiplier 1.
    EXPECT_FLOAT_EQ(module.GetStatTotalValueWithMultiplier(3), 8.0f);
    // Subscribed just before the level-up, so the messages counted below all come from it.
    Log<game::ApplyBoosterEffectEvent> applied(g.apply);
    GoldenUpgradeResult state{};
    std::int32_t wave = 0;
    ASSERT_TRUE(module.TryLevelUp(state, wave));
    EXPECT_EQ(g.state.LevelUpsCount, 1);
    EXPECT_EQ(g.state.StatLevels, (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(g.world.Wallet().Count("Coins_Res"), 0);
    EXPECT_FLOAT_EQ(module.GetCurrentMultiplier(), 1.5f);
    // The passed level counts with its full cap, 2 x 4 = 8, while the reset stat adds 0 at the new
    // level.
    EXPECT_FLOAT_EQ(module.GetStatTotalValue(3), 8.0f) << "the cap's worth moved into the passed levels";
    ASSERT_EQ(applied.messages.size(), 4u);
    // Only the growth is sent, not the new total. The multiplier rises from 1 to 1.5, so the last
    // stat goes from 8 to 12 and its message carries 0.5 x 2 x 4 = 4.
    for (int s = 0; s < 4; ++s)
        EXPECT_FLOAT_EQ(applied.messages[static_cast<std::size_t>(s)].StackCount,
                        0.5f * 2.0f * static_cast<float>(s + 1));
    const auto& events = g.world.Analytics().Events;
    ASSERT_GE(events.size(), 2u);
    // One level-up sends two analytics events, and their order matters here: the general upgrade
    // event comes before the event with its own name.
    EXPECT_EQ(events[events.size() - 2].parameters.at("UpgradeType"), "TotalLevel");
    EXPECT_EQ(events.back().name, "bracing_moctail_lvlup");
}

TEST_F(GoldenUpgradeModuleTests, AfterTheLastLevelEveryPurchaseReportsTheMaximum) {
    // Two passed levels are all there are, so no current level is left to buy stats in.
    g.state.LevelUpsCount = 2;
    auto& module = g.Module();
    std::int32_t price = -1;
    std::int32_t wave = -1;
    EXPECT_EQ(module.CanUpgradeStat(0, price), GoldenUpgradeResult::MaxLevelReached);
    EXPECT_EQ(module.CanLevelUp(price, wave), GoldenUpgradeResult::MaxLevelReached);
    // Both outputs started at -1, so the zeros show that they are written even when nothing can be
    // bought.
    EXPECT_EQ(price, 0);
    EXPECT_EQ(wave, 0);
    EXPECT_EQ(module.GetPreviousCurrentNextLevels(), (game::GoldenUpgradeLevels{1, 2, std::nullopt, false}));
    EXPECT_FLOAT_EQ(module.GetUpgradeProgress(), 0.0f);
    // -1 stands for "no next level", which can't be mistaken for a real multiplier, as those start
    // at 1.
    EXPECT_FLOAT_EQ(module.GetNextLevelMultiplier(), -1.0f);
    // 1 x 2 + 10 x 3 for the first stat, times 1 + 0.5 + 1.
    EXPECT_FLOAT_EQ(module.GetStatTotalValueWithMultiplier(0), 32.0f * 2.5f);
    EXPECT_FALSE(module.HasAnyUpgradeAvailable());
}

// With two golden levels, 7 reads as 2 and -3 reads as 0. The stored number stays as it was saved.
TEST_F(GoldenUpgradeModuleTests, ALevelUpsCountOutOfRangeIsClampedOnReadNeverRewritten) {
    g.state.LevelUpsCount = 7;
    auto& module = g.Module();
    EXPECT_EQ(module.GetCurrentTotalLevel(), 2);
    EXPECT_EQ(g.state.LevelUpsCount, 7);
    g.state.LevelUpsCount = -3;
    EXPECT_EQ(module.GetCurrentTotalLevel(), 0);
}

TEST_F(GoldenUpgradeModuleTests, TheBarTheProgressAndTheBadgeOfANewPlayer) {
    auto& module = g.Module();
    EXPECT_EQ(module.GetPreviousCurrentNextLevels(), (game::GoldenUpgradeLevels{std::nullopt, 0, 1, false}));
    g.state.StatLevels = {2, 1, 0, 1};
    // 2 + 1 + 0 + 1 = 4 levels are bought out of four stats x cap 2 = 8.
    EXPECT_FLOAT_EQ(module.GetUpgradeProgress(), 0.5f);
    EXPECT_EQ(module.GetStatUpgradeCountForLevel(0), 4);
    // The second golden level has cap 3, so it answers 4 x 3 = 12 whatever the stat levels of the
    // current one are.
    EXPECT_EQ(module.GetStatUpgradeCountForLevel(1), 12) << "another level counts as fully bought";
    EXPECT_FALSE(module.HasAnyUpgradeAvailable()) << "no coins";
    // 10 coins pay for exactly one stat level, and three of the four stats are still below the
    // cap.
    g.world.GiveCoins(10);
    EXPECT_TRUE(module.HasAnyUpgradeAvailable());
    // A closed feature lock hides the badge although the coins are still there.
    g.locks.open = false;
    EXPECT_FALSE(module.HasAnyUpgradeAvailable());
}

TEST_F(GoldenUpgradeModuleTests, ThePlayerHoldsEveryStatsValueWithTheMultiplier) {
    g.state.LevelUpsCount = 1;
    g.state.StatLevels = {1, 0, 0, 0};
    auto& module = g.Module();
    std::vector<game::BoosterEffectInfo> effects;
    module.AddEffectsForPlayer(effects);
    ASSERT_EQ(effects.size(), 4u);
    // The first stat has the passed level's 2 x 1 plus one level of the second at 10, which makes
    // 12, times 1.5 = 18.
    EXPECT_FLOAT_EQ(effects[0].StackCount, (2.0f + 10.0f) * 1.5f);
    // The second stat has nothing bought at the current level, so only the passed 2 x 2 = 4
    // counts, giving 6.
    EXPECT_FLOAT_EQ(effects[1].StackCount, 4.0f * 1.5f);
}

TEST_F(GoldenUpgradeModuleTests, AFreeStatLevelIsStillBought) {
    // A world of its own, because the fixture's already holds two priced levels. No coins are
    // given: a price of 0 must pass with an empty wallet.
    GoldenUpgradeWorld free;
    free.AddLevel(1.0f, 0, 1, 0, 0, 0.0f);
    GoldenUpgradeResult state{};
    EXPECT_TRUE(free.Module().TryUpgradeStat(2, state));
    EXPECT_EQ(free.state.StatLevels[2], 1);
}

// Without golden levels the module still answers: the multiplier is a neutral 1, a stat is worth 0
// and purchases report the maximum.
TEST(GoldenUpgradeEmptyTests, WithoutLevelsNothingCanBeBought) {
    GoldenUpgradeWorld g;
    auto& module = g.Module();
    std::int32_t price = -1;
    std::int32_t wave = -1;
    EXPECT_EQ(module.GetCurrentTotalLevel(), 0);
    EXPECT_FLOAT_EQ(module.GetCurrentMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(module.GetNextLevelMultiplier(), -1.0f);
    EXPECT_FLOAT_EQ(module.GetStatTotalValueWithMultiplier(0), 0.0f);
    EXPECT_EQ(module.CanUpgradeStat(0, price), GoldenUpgradeResult::MaxLevelReached);
    EXPECT_EQ(module.CanLevelUp(price, wave), GoldenUpgradeResult::MaxLevelReached);
    EXPECT_EQ(module.GetPreviousCurrentNextLevels(),
              (game::GoldenUpgradeLevels{std::nullopt, 0, std::nullopt, false}));
    EXPECT_FALSE(module.HasAnyUpgradeAvailable());
}

// The sprite is that of the last setting whose threshold the progress has reached: 0.6 has passed
// 0.5 but not 0.9, so it shows "B". Below the first threshold, as with 0.0, the first sprite is
// used.
TEST(GoldenUpgradeConfigTests, TheDrinksPictureFollowsTheRunOfReachedSettings) {
    game::GoldenUpgradeBoostersConfig config;
    config.mocktailSprites = {{0.2f, "A"}, {0.5f, "B"}, {0.9f, "C"}};
    struct Case {
        float progress;
        const char* sprite;
    };
    for (const Case& c : {Case{0.0f, "A"}, Case{0.2f, "A"}, Case{0.6f, "B"}, Case{1.0f, "C"}})
        EXPECT_EQ(config.GetMocktailSprite(c.progress), c.sprite) << c.progress;
}

TEST(GoldenUpgradeConfigTests, ARowAnswersItsFourStatsOnly) {
    // The arguments are the four stat values, then price, cap, level-up price, wave and multiplier
    // increase. Stat indexes run from 0 to 3, and both sides of that range throw.
    const game::GoldenUpgradeProgressionConfig row(1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_FLOAT_EQ(row.GetStatValue(3), 4.0f);
    EXPECT_THROW((void)row.GetStatValue(4), engine::ArgumentOutOfRangeException);
    EXPECT_THROW((void)row.GetStatValue(-1), engine::ArgumentOutOfRangeException);
}

TEST(GoldenUpgradeConfigTests, TheBinaryRowRoundTripsAndRejectsTooManyMembers) {
    const game::DefinitionType& type = game::RegisterDefinitionType<game::GoldenUpgradeProgressionConfig>();
    auto rows = std::make_shared<std::vector<game::GoldenUpgradeProgressionConfig>>();
    rows->push_back(game::GoldenUpgradeProgressionConfig(1.5f, 2, 3, 4, 50, 5, 1500, 10, 0.25f));
    std::vector<std::uint8_t> bytes = type.WriteBinaryTable(game::DefinitionTable::Of(rows));
    const std::string text(bytes.begin(), bytes.end());
    const game::DefinitionTable read = type.ReadBinaryTable(text, "Golden");
    ASSERT_EQ(read.rows.size(), 1u);
    // The cast to a reference throws when the row read back is of another type, so the test can't
    // go on with a wrong one.
    const auto& row = dynamic_cast<const game::GoldenUpgradeProgressionConfig&>(*read.rows[0]);
    EXPECT_FLOAT_EQ(row.StatValue1, 1.5f);
    EXPECT_EQ(row.LevelUpPrice, 1500);
    EXPECT_FLOAT_EQ(row.MultiplierIncrease, 0.25f);
    // The member count sits right before the first member: one more member than the record has.
    const std::size_t countAt = bytes.size() - 9 * 4 - 1;
    ASSERT_EQ(bytes[countAt], 9);
    bytes[countAt] = 10;
    // Gives the tenth member its 4 bytes, so the read is refused for the count and not because the
    // data runs out.
    bytes.insert(bytes.end(), {0, 0, 0, 0});
    try {
        (void)type.ReadBinaryTable(std::string(bytes.begin(), bytes.end()), "Golden");
        // Reached only when the read doesn't throw.
        ADD_FAILURE() << "ten members were accepted";
    } catch (const std::exception& e) {
        const std::string message = e.what();
        // The error has to name the record and both counts, the expected 9 and the found 10, so
        // that a mismatched table can be traced.
        EXPECT_NE(message.find("GoldenUpgradeProgressionConfig"), std::string::npos) << message;
        EXPECT_NE(message.find("9"), std::string::npos) << message;
        EXPECT_NE(message.find("10"), std::string::npos) << message;
    }
}

TEST(GoldenUpgradeConfigTests, NotExactlyFourStatsFailsTheStart) {
    GoldenUpgradeWorld g;
    // The world hands its configuration out as const. The stat must be taken away before Build,
    // which is where the number of stats is checked.
    const_cast<game::GoldenUpgradeBoostersConfig*>(g.config)->Stats.pop_back();
    try {
        g.world.Build();
        ADD_FAILURE() << "three stats were accepted";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("Stats"), std::string::npos) << e.what();
    }
}

// An own fixture type, so that the pinned record gets a suite name of its own.
struct PinnedGoldenRecordsTests : meta_test_support::PinnedRecordsTest {};

TEST_F(PinnedGoldenRecordsTests, TheGoldenRecord) {
    game::GoldenUpgradeState state;
    state.LevelUpsCount = 2;
    // The four levels all differ, so a change in their order can't go unnoticed.
    state.StatLevels = {3, 1, 0, 2};
    ExpectPinned(state);
}

}  // namespace
