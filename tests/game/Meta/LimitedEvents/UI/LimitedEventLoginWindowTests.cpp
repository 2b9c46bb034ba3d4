/*
 * Builds the login ladder window by hand on the game's root and checks what its day views show and
 * what a claim pays. The constructor brings the game to a running event, Window() wires the
 * objects, shows the window and runs one frame, and the tests then compare the view states and the
 * wallet's count of event spins. Claims go through the window, so the views and the wallet are
 * checked together.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Meta/Calendar/LoginRewardModule.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventsConfig.h"
#include "game/Meta/LimitedEvents/LimitedEventModule.h"
#include "game/Meta/LimitedEvents/UI/LimitedEventLoginWindow.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

// The game's root on a day of the shipped schedule with the first limited event started, and the
// event's login ladder window built here over the shipped ladder.
class LimitedEventLoginWindowTests : public ::testing::Test {
protected:
    LimitedEventLoginWindowTests() {
        // The order matters: the first start picks its event by the clock's date, and the events
        // have to be unlocked before it. Index 14 is enough for the unlock wave of 15.
        context.Clock().SetUtcNow(engine::DateTime(2026, 5, 8, 9, 0, 0, engine::DateTimeKind::Utc));
        context.Root().Resolve<LevelPassStatisticModule>().OnWaveStart(LevelMode::Main, 14);
        events.TryStartFirstEvent();
        ladder = events.Config().LoginRewardConfig.TryGet();
    }
    // Needs a ladder, which it dereferences when it sets the parameters.
    LimitedEventLoginWindow& Window() {
        engine::SceneObject& root = engine::SceneObject::Create("Login");
        engine::DontDestroyOnLoad(root);
        // Kept inactive until the fields and parameters are set, so that the window does not come
        // to life half wired.
        root.SetActive(false);
        auto& window = root.AddComponent<LimitedEventLoginWindow>();
        window.Inject(context.Root(), &events, &logins);
        engine::SceneObject& days = engine::SceneObject::Create("Days", &root.GetTransform());
        window._rewardsContainer = &days.GetTransform();
        // This one day is the template; the window makes the views of the ladder's days from it.
        engine::SceneObject& day = engine::SceneObject::Create("Day", &days.GetTransform());
        auto& view = day.AddComponent<LimitedEventLoginRewardView>();
        view.Inject(context.Root());
        view._dayTitle =
            &engine::SceneObject::Create("Title", &day.GetTransform()).AddComponent<engine::Text>();
        view._button = &day.AddComponent<engine::Button>();
        view._defaultState = &engine::SceneObject::Create("Locked", &day.GetTransform());
        view._readyState = &engine::SceneObject::Create("Ready", &day.GetTransform());
        view._claimedState = &engine::SceneObject::Create("Claimed", &day.GetTransform());
        window._rewardPrototype = &view;
        window.SetParameters(LimitedEventLoginWindowShowData(*ladder, events));
        root.SetActive(true);
        context.World().Frames(1);
        return window;
    }
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o->ActiveSelf(); }
    std::int64_t Spins() { return wallet.Count(*events.RouletteResource()); }

    // Declared before the references below, which are resolved from its root.
    root_test_support::MetaRootContext context;
    LimitedEventModule& events = context.Root().Resolve<LimitedEventModule>();
    LoginRewardModule& logins = context.Root().Resolve<LoginRewardModule>();
    GameResourcesModule& wallet = context.Root().Resolve<GameResourcesModule>();
    const LoginRewardConfig* ladder = nullptr;
};

TEST_F(LimitedEventLoginWindowTests, EveryDayIsNumberedAndTheFirstIsReadyTheRestLocked) {
    ASSERT_NE(ladder, nullptr);
    LimitedEventLoginWindow& window = Window();
    ASSERT_EQ(window.RewardViews().size(), ladder->DayRewards.size());
    ASSERT_EQ(window.RewardViews().size(), 7u);
    // Titles count from one and indices from zero: view 0 reads Day 1.
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(window.RewardViews()[i]->_dayTitle->GetText(), "Day " + std::to_string(i + 1));
    EXPECT_TRUE(Shown(window.RewardViews()[0]->_readyState));
    EXPECT_FALSE(Shown(window.RewardViews()[0]->_defaultState));
    EXPECT_TRUE(Shown(window.RewardViews()[1]->_defaultState));
    EXPECT_FALSE(Shown(window.RewardViews()[1]->_readyState));
    EXPECT_FALSE(window._rewardPrototype->GetObject().ActiveSelf()) << "the template is hidden after filling";
}

TEST_F(LimitedEventLoginWindowTests, AReadyDayIsClaimedOnceAndALockedOneChangesNothing) {
    LimitedEventLoginWindow& window = Window();
    const std::int64_t before = Spins();
    // Index 1 is the second day, still locked on the day the event starts, so neither the wallet
    // nor its view may change.
    window.ClaimReward(1);
    EXPECT_EQ(Spins(), before);
    EXPECT_TRUE(Shown(window.RewardViews()[1]->_defaultState));
    window.ClaimReward(0);
    EXPECT_EQ(Spins(), before + 2) << "the first day gives two event spins";
    EXPECT_TRUE(Shown(window.RewardViews()[0]->_claimedState));
    EXPECT_FALSE(Shown(window.RewardViews()[0]->_readyState));
    // A repeated claim has to pay nothing, so the balance stays at the two spins gained.
    window.ClaimReward(0);
    EXPECT_EQ(Spins(), before + 2);
}

}  // namespace
