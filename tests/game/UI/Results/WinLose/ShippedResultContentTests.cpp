/*
 * Loads the game's own result and revive window templates, roulette table and English texts
 * through the real root context, and checks that what they reference is present. Windows are
 * fetched by template name and component type, then their fields are tested for null and for the
 * initial active state. Data and services are resolved from the root container instead. The tests
 * that load templates also require that no error lines were logged.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/AssetRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Progress/Levels/Loading/IResultScreens.h"
#include "game/UI/AfterBattleRoulette/LoseScreenRoulette.h"
#include "game/UI/AfterBattleRoulette/LoseScreenRouletteConfig.h"
#include "game/UI/AfterBattleRoulette/MultiplyResourceAfterBattle.h"
#include "game/UI/CombatMastership/CombatMasteryNewBuffWindow.h"
#include "game/UI/Results/DamageDealtStatistics/BattleRunStatisticsView.h"
#include "game/UI/Results/DamageDealtStatistics/DamageDealtStatisticsView.h"
#include "game/UI/Results/LoseScreen/IdleLoseScreen.h"
#include "game/UI/Results/LoseScreen/ModesAutoRewardScreen.h"
#include "game/UI/Results/LoseScreen/ResultScreens.h"
#include "game/UI/Results/WinLose/IdleBattleStatisticsHandler.h"
#include "game/UI/Revive/ReviveWindow.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

// The shipped revive and result windows and their texts, read by the game's root as the game reads them.
class ShippedResultContentTests : public ::testing::Test {
protected:
    // Returns a component on the template's root object, not on its children. A missing one
    // throws, which ends the test with the template's name in the message and spares callers a
    // null check.
    template <class T>
    T& TemplateComponent(const std::string& name) {
        engine::SceneObject& root = context.World().Engine().Assets().LoadTemplate(name);
        T* component = root.GetComponent<T>();
        if (!component) throw std::runtime_error(name + " has no such component");
        return *component;
    }
    // The asserts return from this helper only, so a calling test goes on with its remaining
    // checks after a failure here.
    static void ExpectGridWired(const RewardsGrid* grid) {
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(grid->_template.Get(), nullptr);
        // The template cell must ship inactive; the null assert above has to come first because
        // this line dereferences it.
        EXPECT_FALSE(grid->_template->GetObject().ActiveSelf());
        EXPECT_NE(grid->_container.Get(), nullptr);
        EXPECT_FALSE(grid->_sound.empty());
    }

    root_test_support::MetaRootContext context;
};

TEST_F(ShippedResultContentTests, TheReviveWindowIsWiredToItsButtonsCountdownAndAnimation) {
    auto& revive = TemplateComponent<ReviveWindow>("ReviveWindow");
    EXPECT_NE(revive.reviveForAdButton.Get(), nullptr);
    EXPECT_NE(revive.closeButton.Get(), nullptr);
    EXPECT_NE(revive.countdownFill.Get(), nullptr);
    EXPECT_NE(revive.timerText.Get(), nullptr);
    EXPECT_NE(revive.appear.Get(), nullptr);
    // The streamed front() is evaluated only when the expectation fails, which is exactly when the
    // list has an entry to read.
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

TEST_F(ShippedResultContentTests, TheBattleResultScreensHoldTheirGridStatisticsButtonsAndPanels) {
    for (const char* name : {"IdleLoseScreen", "ChallengeModeLoseScreen"}) {
        // Adds the template name to any failure in this pass, since both screens run through the
        // same lines.
        SCOPED_TRACE(name);
        auto& screen = TemplateComponent<BattleLoseScreen>(name);
        EXPECT_NE(screen._maxWaveTraveledText.Get(), nullptr);
        ExpectGridWired(screen._rewardsContainer.Get());
        EXPECT_NE(screen._closeAreaBtn.Get(), nullptr);
        // Fields that are dereferenced further on use ASSERT, which stops the whole test; the
        // others use EXPECT, so one run reports several missing links.
        ASSERT_NE(screen._skipAnimAreaBtn.Get(), nullptr);
        EXPECT_TRUE(screen._skipAnimAreaBtn->GetObject().ActiveSelf());
        EXPECT_NE(screen._canvasGroup.Get(), nullptr);
        EXPECT_NE(screen._statsContent.Get(), nullptr);
        EXPECT_NE(screen._tapToContinueRect.Get(), nullptr);
        EXPECT_NE(screen._resultTitle.Get(), nullptr);
        EXPECT_NE(screen._buttonsRect.Get(), nullptr);
        EXPECT_NE(screen._showDamageDealtStatistics.Get(), nullptr);
        ASSERT_NE(screen._damageDealtPanel.Get(), nullptr);
        // The damage panel has to start hidden, and is opened from there.
        EXPECT_FALSE(screen._damageDealtPanel->ActiveSelf());
        EXPECT_NE(screen._damageDealtPanel->GetComponent<BattleRunStatisticsView>(), nullptr);
        // The panel is inactive, so the search is told to include inactive objects.
        auto* damage = screen._damageDealtPanel->GetComponentInChildren<DamageDealtStatisticsView>(true);
        ASSERT_NE(damage, nullptr);
        EXPECT_NE(damage->_viewTemplate.Get(), nullptr);
        // The cast gives null both for an empty field and for a handler of another type, so the
        // assert below covers the two cases.
        auto* handler = dynamic_cast<IdleBattleStatisticsHandler*>(screen._idleBattleStatisticsHandler.Get());
        ASSERT_NE(handler, nullptr);
        EXPECT_NE(handler->_killsText.Get(), nullptr);
        EXPECT_NE(handler->_followersText.Get(), nullptr);
        EXPECT_NE(handler->_viewersPopup.Get(), nullptr);
    }
    EXPECT_NE(TemplateComponent<IdleLoseScreen>("IdleLoseScreen")._roulette.Get(), nullptr);
    auto& sweep = TemplateComponent<ModesAutoRewardScreen>("ModesAutoRewardScreen");
    ExpectGridWired(sweep._rewardsContainer.Get());
    auto& buff = TemplateComponent<CombatMasteryNewBuffWindow>("CombatMasteryNewBuffWindow");
    EXPECT_NE(buff._closeButton.Get(), nullptr);
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

TEST_F(ShippedResultContentTests, TheMainModesScreenHoldsAThreeCellStripAndACoinsMultiplyOnItsGrid) {
    engine::SceneObject& screen = context.World().Engine().Assets().LoadTemplate("IdleLoseScreen");
    auto* roulette = screen.GetComponentInChildren<LoseScreenRoulette>(true);
    ASSERT_NE(roulette, nullptr);
    EXPECT_NE(roulette->_roll.Get(), nullptr);
    // Compares identity, not just presence: the roulette must point at the very grid the screen
    // uses, and a second grid would pass a plain null check.
    EXPECT_EQ(roulette->_rewardsGrid.Get(), screen.GetComponent<IdleLoseScreen>()->_rewardsContainer.Get());
    ASSERT_NE(roulette->_view.Get(), nullptr);
    // Matches the table checked in the next test, which has three fixed rewards and at least three
    // in each set.
    EXPECT_EQ(roulette->_view->CellCount(), 3u);
    auto* multiply = screen.GetComponentInChildren<MultiplyResourceAfterBattle>(true);
    ASSERT_NE(multiply, nullptr);
    EXPECT_EQ(multiply->_res, "Coins_Res");
    EXPECT_FLOAT_EQ(multiply->_multi, 2.0f);
    EXPECT_NE(multiply->_button.Get(), nullptr);
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

TEST_F(ShippedResultContentTests, TheRouletteTableHasThreeFixedRewardsWithDoubleCoinsAndTwoSetsOfThree) {
    const auto& config = context.Root().Resolve<LoseScreenRouletteConfig>();
    EXPECT_NO_THROW(config.Validate());
    ASSERT_EQ(config.FixedRewards.size(), 3u);
    bool doubleCoins = false;
    for (const RewardWrapper& reward : config.FixedRewards)
        doubleCoins = doubleCoins || LoseScreenRouletteCell::DoubleGold(reward);
    EXPECT_TRUE(doubleCoins);
    ASSERT_EQ(config.RewardsSets.size(), 2u);
    for (const auto& set : config.RewardsSets) {
        // Three is a lower bound here: a set of four passes, a set of two fails.
        EXPECT_GE(set.Rewards.size(), 3u);
        EXPECT_GT(set.Weight(), 0);
    }
}

TEST_F(ShippedResultContentTests, TheRunsEndFindsTheResultScreensInTheRoot) {
    // A null from TryResolve stays null through the cast, so this fails when nothing is registered
    // and also when another implementation is.
    EXPECT_NE(dynamic_cast<ResultScreens*>(context.Root().TryResolve<IResultScreens>()), nullptr);
}

TEST_F(ShippedResultContentTests, TheEnglishTableHoldsTheResultTexts) {
    auto& localization = context.Root().Resolve<ILocalizationManager>();
    for (const char* key : {"LoseScreen_Wave", "Inventory_Level", "ByCompletedWavesLock",
                            "ReviveWindow_Title", "LoseScreen_TapToContinue", "LoseScreen_DamageShare"})
        EXPECT_NE(localization.Localize(key).rfind('#', 0), 0u) << key;
}

}  // namespace
