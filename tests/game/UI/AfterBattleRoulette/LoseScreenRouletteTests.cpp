/*
 * Drives the lose screen's roulette and its multiply button through clicks, ads and frames, and
 * checks the wallet, the reward grid and the saved state. The fixture registers its own config and
 * state with the world, so a test shapes a screen by editing them before it calls Screen, and
 * reads the outcome from the same state afterwards. Progress passes from one screen to the next
 * through that state: first the fixed rewards in order, then weighted sets whose rewards are used
 * up one by one.
 */
#include "game/UI/AfterBattleRoulette/LoseScreenRoulette.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/runtime/Engine.h"
#include "engine/serialization/Json.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/UI/AfterBattleRoulette/LoseScreenRouletteConfig.h"
#include "game/UI/AfterBattleRoulette/LoseScreenRouletteState.h"
#include "game/UI/AfterBattleRoulette/MultiplyResourceAfterBattle.h"
#include "game/UI/Framework/Idle/PopUps/NoAdPopUp.h"
#include "tests/game/Progress/Economy/Rewards/Support/RewardsWallet.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/game/UI/Results/WinLose/Support/ResultsTestWorld.h"

namespace {

using namespace game;
using results_test::ResultsTestWorld;

// The roulette and the multiply button of a lose screen, built here, granting into a wallet of the
// economy's test scope; a screen is a fresh copy of the host, the saved state carried between them.
class LoseScreenRouletteTests : public ::testing::Test {
protected:
    LoseScreenRouletteTests() {
        coins = &economy.Records().Add(CoinsResource{});
        crystals = &economy.Records().Add(CrystalsResource{});
        prism = &economy.Records().Add(PrismResource{});
        economy.Records().Add(FollowersResources{});
        wallets.Build();
        // Two coins are the "double coins" reward, which pays out the coins of the run instead of
        // a count of two. As the first fixed reward it is what a screen with a fresh state offers.
        config.FixedRewards = {RewardWrapper(*coins, 2), RewardWrapper(*crystals, 25),
                               RewardWrapper(*prism, 10)};
        config.RewardsSets.resize(2);
        // Gives crystals 10, 11, 12 and 13, one reward more than the strip has cells; the other
        // set gives prisms 1, 2 and 3. Counts differ within a set, so a count is enough to tell
        // its rewards apart.
        for (int i = 0; i < 4; ++i) config.RewardsSets[0].Rewards.emplace_back(*crystals, 10 + i);
        config.RewardsSets[0].SetWeight(1);
        for (int i = 0; i < 3; ++i) config.RewardsSets[1].Rewards.emplace_back(*prism, 1 + i);
        config.RewardsSets[1].SetWeight(1);
        BuildHost(3);
    }
    ~LoseScreenRouletteTests() override {
        // Members are destroyed in reverse order, so `state`, `config` and `wallets` go before
        // `world`. Ending the screen here lets it go while everything it uses still exists.
        if (screen) engine::DestroyImmediate(*screen);
    }

    // `world` is constructed before `wallets`, `config` and `state`, which are declared further
    // down. The factories therefore look up `economy` when something is resolved and not at
    // registration.
    ResultsTestWorld world{[this](engine::ContainerBuilder& b, units_test::UnitsTestContext&) {
        b.RegisterInstance(engine::Engine::Current().Loop());
        b.RegisterFactory(engine::Lifespan::Singleton, [this](engine::Container&) -> IDefinitionsProvider& {
            return economy.Resolve<IDefinitionsProvider>();
        });
        b.RegisterFactory(engine::Lifespan::Singleton, [this](engine::Container&) -> RewardsApplier& {
            return economy.Resolve<RewardsApplier>();
        });
        b.Register<BattleRunData>(engine::Lifespan::Singleton).AsSelf();
        b.RegisterInstance(state);
        b.RegisterInstance(config);
    }};

    // Builds the template that Screen copies, with `cells` roulette cells in the strip. The
    // roulette and the multiply button share one rewards grid, so a grant from either shows up in
    // Grid().
    void BuildHost(int cells) {
        engine::SceneObject& root = world.AddTemplate("RouletteHost");
        engine::SceneObject& rewards = ResultsTestWorld::Child(root, "Rewards");
        auto& grid = rewards.AddComponent<RewardsGrid>();
        engine::SceneObject& cell = ResultsTestWorld::Child(rewards, "Cell");
        grid._template = &cell.AddComponent<ResourceView>();
        cell.SetActive(false);
        engine::SceneObject& strip = ResultsTestWorld::Child(root, "Strip");
        auto& view = strip.AddComponent<LoseScreenRouletteView>();
        view._fullSpinsBeforeReward = 1;
        view._delay = 0.2f;
        for (int i = 0; i < cells; ++i) {
            engine::SceneObject& c = ResultsTestWorld::Child(strip, "Cell" + std::to_string(i));
            auto& rouletteCell = c.AddComponent<LoseScreenRouletteCell>();
            rouletteCell._countText = &ResultsTestWorld::Child(c, "Count").AddComponent<engine::Text>();
            rouletteCell._icon = &ResultsTestWorld::Child(c, "Icon").AddComponent<engine::Image>();
            rouletteCell._canvasGroup =
                &ResultsTestWorld::Child(c, "Shade").AddComponent<engine::CanvasGroup>();
            rouletteCell._collected = &ResultsTestWorld::Child(c, "Collected");
            view._cells.emplace_back(&rouletteCell);
        }
        engine::SceneObject& host = root;
        auto& roulette = host.AddComponent<LoseScreenRoulette>();
        roulette._roll = &ResultsTestWorld::AddButton(root, "Roll");
        roulette._available = &ResultsTestWorld::Child(root, "Available").AddComponent<engine::Text>();
        roulette._rewardsGrid = &grid;
        roulette._view = &view;
        auto& multiply = host.AddComponent<MultiplyResourceAfterBattle>();
        multiply._button = &ResultsTestWorld::AddButton(root, "Multiply");
        multiply._res = "Coins_Res";
        multiply._multi = 2;
        multiply._rewardsGrid = &grid;
        hostTemplate = &root;
    }
    // A new result screen's roulette, its strip built.
    LoseScreenRoulette& Screen() {
        // One screen lives at a time, so pointers and references taken from the previous one are
        // dead after this call.
        if (screen) engine::DestroyImmediate(*screen);
        screen = &engine::Instantiate(world.Scope(), *hostTemplate, &world.Windows().GetTransform());
        world.Frames(1);
        return *screen->GetComponent<LoseScreenRoulette>();
    }
    // Rolls after an ad and waits until the grant is in the grid.
    void Roll(LoseScreenRoulette& roulette) {
        // The mediation loads the next ad a moment after the last one.
        for (int i = 0; i < 300 && !world.Ads().IsReady(); ++i) world.Frames(1);
        ResultsTestWorld::Click(roulette.GetObject(), "Roll");
        // Waits at most 600 frames and reports nothing if they run out; the caller's checks then
        // fail. `cellsBefore` stays 0, so one filled grid cell is enough. A win that grants
        // nothing fills no cell and would use up the whole wait.
        for (int i = 0; i < 600 && !(roulette.Rolled() && Grid().CellsInUse() > cellsBefore); ++i)
            world.Frames(1);
        world.Seconds(0.5);
    }
    // The state as the save file writes it, read back: what the next session's screen sees.
    void SaveAndReload() {
        const std::string text = engine::ToJson(state);
        const auto file = world.Context().World().DataFolder() / "LoseScreenRouletteState.json";
        // The temporary stream is closed at the end of this statement, so the text is fully
        // written before the file is read back.
        std::ofstream(file) << text;
        std::stringstream read;
        read << std::ifstream(file).rdbuf();
        // Assigns into the registered object instead of replacing it, so the next screen sees the
        // loaded values.
        state = engine::FromJson<LoseScreenRouletteState>(read.str());
    }
    RewardsGrid& Grid() { return *screen->GetComponentInChildren<RewardsGrid>(); }
    void CollectCoins(float amount) {
        // Replaces the whole list of collected resources. The run data is a singleton of the
        // world's scope, so the amount holds for later screens too.
        world.Scope().Resolve<BattleRunData>().BattleResourceData.CollectedResources = {{coins, amount}};
    }
    GameResourcesModule& Wallet() { return economy.Resolve<GameResourcesModule>(); }

    rewards_test_support::RewardsWallet wallets;
    economy_test::EconomyScope& economy = wallets.Scope();
    LoseScreenRouletteConfig config;
    LoseScreenRouletteState state;
    const CoinsResource* coins = nullptr;
    const CrystalsResource* crystals = nullptr;
    const PrismResource* prism = nullptr;
    engine::SceneObject* hostTemplate = nullptr;
    engine::SceneObject* screen = nullptr;
    std::int32_t cellsBefore = 0;
};

TEST_F(LoseScreenRouletteTests, TheFixedRewardsComeInOrderThenEachSetGivesEveryRewardOnceAcrossSavedScreens) {
    CollectCoins(157.6f);
    for (std::size_t i = 0; i < config.FixedRewards.size(); ++i) {
        SCOPED_TRACE(i);
        LoseScreenRoulette& roulette = Screen();
        EXPECT_TRUE(roulette.IsFixed());
        EXPECT_EQ(roulette.RewardIndex(), static_cast<std::int32_t>(i));
        ASSERT_EQ(roulette.Strip().size(), 3u);
        Roll(roulette);
        EXPECT_EQ(state.FixedRewardCollected, static_cast<std::int32_t>(i + 1));
        SaveAndReload();
    }
    // The double coins of the first screen granted the run's coins, floored.
    EXPECT_EQ(Wallet().Count(*coins), 157);

    std::set<std::int32_t> winners;
    std::int32_t set = -1;
    // Eight screens are enough to see a set change: the sets hold four and three rewards, so the
    // first one drawn is used up after four screens at the latest. Draws of three, four and then
    // one reward are a possible run.
    for (int screenIndex = 0; screenIndex < 8; ++screenIndex) {
        LoseScreenRoulette& roulette = Screen();
        EXPECT_FALSE(roulette.IsFixed());
        ASSERT_GE(state.SelectedSetIndex, 0);
        const auto& rewards = config.RewardsSets[static_cast<std::size_t>(state.SelectedSetIndex)].Rewards;
        // A set changes, or is drawn again, only once all its rewards were won; it starts with none won.
        if (state.SelectedSetRewards.empty()) {
            // `set` is -1 until the first draw, when there is no finished set to check.
            if (set >= 0) {
                EXPECT_EQ(winners.size(), config.RewardsSets[static_cast<std::size_t>(set)].Rewards.size());
            }
            set = state.SelectedSetIndex;
            winners.clear();
        }
        EXPECT_EQ(state.SelectedSetIndex, set);
        EXPECT_FALSE(state.SelectedSetRewards.contains(roulette.RewardIndex()));
        ASSERT_EQ(roulette.Strip().size(), 3u);
        const std::size_t winning =
            static_cast<std::size_t>(screen->GetComponentInChildren<LoseScreenRouletteView>()->Index());
        // The strip does not follow the order of the set, so the winner is looked up by the view's
        // cell index and compared by count.
        EXPECT_EQ(roulette.Strip()[winning].Count,
                  rewards[static_cast<std::size_t>(roulette.RewardIndex())].Count);
        Roll(roulette);
        EXPECT_TRUE(winners.insert(roulette.RewardIndex()).second) << "a reward won twice in one set";
        EXPECT_LE(winners.size(), rewards.size());
        SaveAndReload();
    }
}

TEST_F(LoseScreenRouletteTests,
       TheWinningCellIsTheFirstShowingTheRewardAndDoubleCoinsShowsX2WithTheContainerIcon) {
    LoseScreenRoulette& roulette = Screen();
    auto* view = screen->GetComponentInChildren<LoseScreenRouletteView>();
    const auto& strip = roulette.Strip();
    // Starts one past the last cell, so a strip without the reward does not pass for a match at
    // cell 0.
    std::size_t first = strip.size();
    for (std::size_t i = 0; i < strip.size(); ++i)
        if (strip[i].Count == roulette.Reward().Count &&
            strip[i].Resource.TryGet() == roulette.Reward().Resource.TryGet()) {
            first = i;
            break;
        }
    EXPECT_EQ(static_cast<std::size_t>(view->Index()), first);
    for (std::size_t i = 0; i < strip.size(); ++i) {
        if (!LoseScreenRouletteCell::DoubleGold(strip[i])) continue;
        EXPECT_EQ(view->Cell(i)->_countText->GetText(), "x2");
        EXPECT_EQ(view->Cell(i)->_icon->GetSprite(), coins->ContainerIcon());
    }
    EXPECT_FALSE(LoseScreenRouletteCell::DoubleGold(RewardWrapper(*coins, 3)));
}

TEST_F(LoseScreenRouletteTests, DoubleCoinsInARunWithoutCoinsGrantNothingButTheWinIsRecorded) {
    LoseScreenRoulette& roulette = Screen();
    ASSERT_TRUE(LoseScreenRouletteCell::DoubleGold(roulette.Reward()));
    // Clicks directly instead of using Roll, because the grid stays empty here. The win still
    // counts, so the next screen would move on to the second fixed reward.
    ResultsTestWorld::Click(roulette.GetObject(), "Roll");
    world.Seconds(6);
    EXPECT_TRUE(roulette.Rolled());
    EXPECT_EQ(state.FixedRewardCollected, 1);
    EXPECT_EQ(Wallet().Count(*coins), 0);
    EXPECT_EQ(Grid().CellsInUse(), 0);
    EXPECT_EQ(world.AdPlacements(), (std::vector<std::string>{"lose_screen_roulette"}));
}

TEST_F(LoseScreenRouletteTests, AFailedAdShowsTheNoAdPopUpAndLeavesTheRollAndTheStateAsTheyWere) {
    world.StandIns().AdOutcome = StandInAdOutcome::FailedToShow;
    LoseScreenRoulette& roulette = Screen();
    ResultsTestWorld::Click(roulette.GetObject(), "Roll");
    world.Seconds(3);
    EXPECT_FALSE(roulette.Rolled());
    EXPECT_EQ(state.FixedRewardCollected, 0);
    // The button has to stay usable so that the player can try again after the failed ad.
    EXPECT_TRUE(roulette._roll->Interactable());
    EXPECT_NE(world.Windows().Get<NoAdPopUp>(), nullptr);
}

TEST_F(LoseScreenRouletteTests, ASavedStateThatNoLongerFitsTheTableDrawsANewSet) {
    // Equal to the number of fixed rewards, so the screens below draw from the sets.
    state.FixedRewardCollected = 3;
    struct Case {
        const char* name;
        std::int32_t index;
        std::set<std::int32_t> won;
    };
    // There are two sets, so 7 and -3 are out of range. Index 1 is valid, but its rewards 0, 1 and
    // 2 are all won; the stray 5 makes four entries against three rewards, so comparing sizes for
    // equality would miss that the set is used up. The new draw may land on set 1 again, hence the
    // checks on range and cleared wins alone.
    for (const Case& c : std::vector<Case>{{"index past the sets", 7, {0}},
                                           {"no reward left", 1, {0, 1, 2, 5}},
                                           {"negative index", -3, {}}}) {
        state.SelectedSetIndex = c.index;
        state.SelectedSetRewards = c.won;
        LoseScreenRoulette& roulette = Screen();
        ASSERT_GE(state.SelectedSetIndex, 0) << c.name;
        ASSERT_LT(state.SelectedSetIndex, 2) << c.name;
        EXPECT_TRUE(state.SelectedSetRewards.empty()) << c.name;
        EXPECT_EQ(roulette.Strip().size(), 3u) << c.name;
    }
}

TEST_F(LoseScreenRouletteTests, AFixedListLongerThanTheStripKeepsTheWinnerAndFillsTheCells) {
    config.FixedRewards = {RewardWrapper(*crystals, 1), RewardWrapper(*crystals, 2),
                           RewardWrapper(*crystals, 3), RewardWrapper(*crystals, 4),
                           RewardWrapper(*crystals, 5)};
    // Four collected makes the fifth reward, with count 5, the next one. Three cells cannot show
    // all five, and taking the first three would leave the winner out.
    state.FixedRewardCollected = 4;
    LoseScreenRoulette& roulette = Screen();
    ASSERT_EQ(roulette.Strip().size(), 3u);
    bool hasWinner = false;
    for (const RewardWrapper& reward : roulette.Strip()) hasWinner = hasWinner || reward.Count == 5;
    EXPECT_TRUE(hasWinner);
    EXPECT_EQ(roulette.Reward().Count, 5);
}

TEST_F(LoseScreenRouletteTests, ATableWithoutSetsOrWithAnEmptySetIsRefusedNamingTheTableAndTheSet) {
    LoseScreenRouletteConfig none;
    EXPECT_THROW(none.Validate(), engine::InvalidOperationException);
    // A copy, so that `config` stays valid for the last check.
    LoseScreenRouletteConfig empty = config;
    empty.RewardsSets[1].Rewards.clear();
    try {
        empty.Validate();
        // FAIL returns from the test, so it does not end up in the catch below.
        FAIL() << "accepted";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("LoseScreenRouletteConfig"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("RewardsSets[1]"), std::string::npos) << e.what();
    }
    EXPECT_NO_THROW(config.Validate());
}

// The multiplier is 2, so the grant is 157.6 times 1, rounded down to 157. The second click finds
// the button disabled and leaves the wallet at 157 instead of 314.
TEST_F(LoseScreenRouletteTests, TheMultiplyGrantsTheRunsAmountTimesTheMultiplierLessOneRoundedDownOnce) {
    CollectCoins(157.6f);
    Screen();
    auto* multiply = screen->GetComponent<MultiplyResourceAfterBattle>();
    EXPECT_EQ(multiply->Amount(), 157);
    ResultsTestWorld::Click(*screen, "Multiply");
    world.Seconds(3);
    EXPECT_TRUE(multiply->Used());
    EXPECT_EQ(Wallet().Count(*coins), 157);
    EXPECT_EQ(Grid().CellsInUse(), 1);
    EXPECT_FALSE(multiply->_button->Interactable());
    ResultsTestWorld::Click(*screen, "Multiply");
    world.Seconds(3);
    EXPECT_EQ(Wallet().Count(*coins), 157);
}

}  // namespace
