/*
 * Runs the event roulette page frame by frame and compares the wallet and the saved roll count
 * around each spin. Page() builds the page over the running event's own reward pool, so it depends
 * on the first event started in the constructor, and Give() supplies the spins. The tests follow
 * both courses of a spin: with the skip switch on it finishes inside the call, otherwise payment
 * and reward wait until the strip stops. The tab system is tested at the end, apart from the page.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Meta/LimitedEvents/LimitedEventModule.h"
#include "game/Meta/LimitedEvents/LimitedEventState.h"
#include "game/Meta/LimitedEvents/UI/LimitedEventRouletteTab.h"
#include "game/Meta/LimitedEvents/UI/LimitedEventRouletteView.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

// The game's root with the first limited event started, and an event roulette page built here: a strip
// of the pool's cells and the super reward's, and spin buttons for 1 and 10.
class LimitedEventRouletteViewTests : public ::testing::Test {
protected:
    LimitedEventRouletteViewTests() {
        // A day of the shipped schedule's year, after its first event's start.
        context.Clock().SetUtcNow(engine::DateTime(2026, 5, 8, 9, 0, 0, engine::DateTimeKind::Utc));
        // Unlocks the events, which the first start below depends on; index 14 is enough for the
        // unlock wave of 15.
        context.Root().Resolve<LevelPassStatisticModule>().OnWaveStart(LevelMode::Main, 14);
        events.TryStartFirstEvent();
    }
    LimitedEventRouletteView& Page() {
        // The roulette exists only with an event. Throwing here tells why it is absent, where the
        // loop below would dereference null.
        if (!events.Roulette())
            throw std::runtime_error(std::string("no event roulette: the first event did not start ") +
                                     (events.CurrentEvent() ? "current " : "none ") +
                                     (State().FirstEventTriggered ? "triggered" : "not triggered"));
        engine::SceneObject& root = engine::SceneObject::Create("Page");
        // Kept over the start scene's loading.
        engine::DontDestroyOnLoad(root);
        auto& view = root.AddComponent<LimitedEventRouletteView>();
        view.Inject(context.Root(), &events, &wallet);
        engine::SceneObject& strip = engine::SceneObject::Create("Strip", &root.GetTransform());
        auto& cells = strip.AddComponent<RouletteCellsView>();
        cells._fullSpinsBeforeReward = 2;
        // The comparison includes the size itself, which adds one cell for the super reward: a
        // pool of 8 would give 9 cells.
        for (std::size_t i = 0; i <= events.Roulette()->Config.CommonRewardsPool.size(); ++i) {
            engine::SceneObject& c = engine::SceneObject::Create("Cell", &strip.GetTransform());
            cells._cells.emplace_back(&c.AddComponent<RouletteCell>());
        }
        view._cells = &cells;
        view._ballNumber =
            &engine::SceneObject::Create("Ball", &root.GetTransform()).AddComponent<engine::Text>();
        // The tests rely on this order: index 0 is the single spin, index 1 the ten spins.
        for (int count : {1, 10}) {
            engine::SceneObject& b = engine::SceneObject::Create("Spin", &root.GetTransform());
            SpinButton spin;
            spin.RollCount = count;
            spin.Button = &b.AddComponent<engine::Button>();
            spin.CounterText =
                &engine::SceneObject::Create("Counter", &b.GetTransform()).AddComponent<engine::Text>();
            spin.Poi = &engine::SceneObject::Create("Poi", &b.GetTransform());
            view._spinButtons.push_back(spin);
        }
        // One frame lets the new components start before a test uses the page.
        context.World().Frames(1);
        return view;
    }
    // Runs a frame after the change so that the buttons can follow the new balance.
    void Give(std::int64_t count) {
        wallet.Add(*events.RouletteResource(), count, Grade::Common, "test");
        context.World().Frames(1);
    }
    std::int64_t Balance() { return wallet.Count(*events.RouletteResource()); }
    const LimitedEventState& State() { return context.Root().Resolve<LimitedEventState>(); }

    root_test_support::MetaRootContext context;
    LimitedEventModule& events = context.Root().Resolve<LimitedEventModule>();
    GameResourcesModule& wallet = context.Root().Resolve<GameResourcesModule>();
};

TEST_F(LimitedEventRouletteViewTests, SpinButtonsAreEnabledExactlyFromTheirRollCount) {
    LimitedEventRouletteView& view = Page();
    // Enough for the single spin and one short of the ten.
    Give(9);
    EXPECT_TRUE(view._spinButtons[0].Button->Interactable());
    EXPECT_TRUE(view._spinButtons[0].Poi->ActiveSelf());
    EXPECT_FALSE(view._spinButtons[1].Button->Interactable());
    EXPECT_FALSE(view._spinButtons[1].Poi->ActiveSelf());
    EXPECT_NE(view._spinButtons[1].CounterText->GetText().find("/10"), std::string::npos);
    EXPECT_NE(view._spinButtons[1].CounterText->GetText(), view._spinButtons[0].CounterText->GetText());
    // The tenth spin makes the balance equal to the roll count, which already enables the button.
    Give(1);
    EXPECT_TRUE(view._spinButtons[1].Button->Interactable());
    EXPECT_TRUE(view._spinButtons[1].Poi->ActiveSelf());
}

TEST_F(LimitedEventRouletteViewTests, TooFewSpinsDoNothing) {
    LimitedEventRouletteView& view = Page();
    // No spins were given, so the roll has to end normally, without an exception, a counted roll
    // or a ball number.
    engine::Task<void> roll = view.Roll(1);
    context.World().Frames(2);
    EXPECT_TRUE(roll.IsCompletedSuccessfully());
    EXPECT_EQ(State().Roulette.TotalRolls, 0);
    EXPECT_FALSE(view._ballNumber->GetObject().ActiveSelf());
}

TEST_F(LimitedEventRouletteViewTests, WithTheSkipSwitchOnASpinPaysAndGrantsAtOnce) {
    LimitedEventRouletteView& view = Page();
    Give(3);
    view.ToggleSkip();
    // Also proves that the switch was off before the toggle, which the tests of animated spins
    // depend on.
    ASSERT_TRUE(events.SkipRollAnimation());
    engine::Task<void> roll = view.Roll(1);
    // No frame runs between the call and this check, so the roll cannot have waited for the strip.
    EXPECT_TRUE(roll.IsCompleted()) << "the whole spin completes within the press";
    EXPECT_EQ(State().Roulette.TotalRolls, 1);
    EXPECT_EQ(Balance(), 2);
    EXPECT_TRUE(view._ballNumber->GetObject().ActiveSelf());
    const int shown = std::stoi(view._ballNumber->GetText());
    // The ball number counts the strip's cells from one, so it lies between 1 and the number of
    // cells.
    EXPECT_GE(shown, 1);
    EXPECT_LE(shown, static_cast<int>(view._cells->_cells.size()));
}

TEST_F(LimitedEventRouletteViewTests, APageDestroyedDuringTheStripAnimationCostsNothing) {
    LimitedEventRouletteView& view = Page();
    Give(1);
    // Taken before the roll to show that an abandoned spin does not bring the guarantee any
    // closer.
    const std::int32_t pity = State().Roulette.PityCounter;
    engine::Task<void> roll = view.Roll(1);
    context.World().Frames(5);
    ASSERT_FALSE(roll.IsCompleted()) << "the strip is still spinning";
    // The roll is still waiting on the strip here. It has to end once its page is gone, and
    // without touching the wallet or the state.
    engine::DestroyImmediate(view.GetObject());
    context.World().Frames(3);
    EXPECT_TRUE(roll.IsCompleted());
    EXPECT_EQ(Balance(), 1) << "the spin was not paid";
    EXPECT_EQ(State().Roulette.TotalRolls, 0);
    EXPECT_EQ(State().Roulette.PityCounter, pity) << "the guarantee is as it was";
}

TEST_F(LimitedEventRouletteViewTests, AnAnimatedSpinGrantsOnceTheStripStops) {
    LimitedEventRouletteView& view = Page();
    Give(1);
    engine::Task<void> roll = view.Roll(1);
    context.World().Frames(2);
    // Two frames into the animation the spin is still in the wallet, as payment comes with the
    // reward.
    EXPECT_EQ(Balance(), 1);
    // Long enough for the strip to come to rest.
    context.World().Seconds(15);
    EXPECT_TRUE(roll.IsCompletedSuccessfully());
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(State().Roulette.TotalRolls, 1);
}

TEST_F(LimitedEventRouletteViewTests, TheLeaderboardTabIsRefusedDuringTheFirstEvent) {
    ASSERT_TRUE(events.IsFirstEvent());
    LimitedEventRouletteTab overview;
    overview.Type = LimitedEventTabType::Overview;
    LimitedEventRouletteTab leaderboard;
    leaderboard.Type = LimitedEventTabType::Leaderboard;
    // The tabs are passed by pointer and declared earlier, so they outlive the system that uses
    // them.
    LimitedEventTabSystem tabs({&overview, &leaderboard}, &events, nullptr);
    std::vector<LimitedEventRouletteTab*> changes;
    auto listener =
        tabs.OnTabChanged().AddListener([&](LimitedEventRouletteTab* tab) { changes.push_back(tab); });
    // A refused tab raises no change, so the listener hears only of the overview selected next.
    tabs.SelectTab(1);
    tabs.SelectTab(0);
    EXPECT_EQ(changes, std::vector<LimitedEventRouletteTab*>{&overview});
}

}  // namespace
