/*
 * Opens the login reward window in a real window manager and checks what the day views show, when
 * the window can be closed, how the start-up pop-up waits for it and what the template check
 * refuses. The window tests bring the calendar module to a state, call BuildUi to register a
 * window template and then Show to open it. A press on a day button goes through the window to the
 * module and the wallet, while a day change reaches an open window as a DayResetEvent. The last
 * test covers a separate small view with a count and a chance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/MessageBroker.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/ResettableModule/ResetEvents.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Meta/Calendar/LoginRewardConfig.h"
#include "game/Meta/Calendar/LoginRewardModule.h"
#include "game/Meta/Calendar/UI/LoginRewardStartUpPopUp.h"
#include "game/Meta/Calendar/UI/LoginRewardView.h"
#include "game/Meta/Calendar/UI/LoginRewardWindow.h"
#include "game/Meta/Calendar/UI/PartsCountView.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "tests/game/Progress/Economy/Rewards/Support/RewardsWallet.h"
#include "tests/game/UI/Framework/Support/UiWorld.h"

namespace game {

namespace login_reward_window_tests {

using ui_test_support::UiWorld;

// Keeps locks out of these tests: the calendar is open whatever lock is asked about.
class OpenLocks final : public ILocksResolver {
public:
    bool IsUnlocked(const Lock*) override { return true; }
};

// A repeating 7-day calendar of coins shown by a window of `views` day views (7 unless a test says
// otherwise), in a window manager whose scope holds the calendar module and the day reset channel.
class LoginRewardWindowTests : public ::testing::Test {
protected:
    // Day n pays 10 * n coins, so a difference in the wallet helps to tell which day was paid.
    LoginRewardWindowTests() {
        calendar.SetAssetName("Calendar_Week");
        calendar.IsDisplayedOnMainScreen = true;
        calendar.RepeatCycle = true;
        for (int day = 1; day <= 7; ++day)
            calendar.DayRewards.push_back(RewardList{{RewardWrapper(*coins, 10 * day)}});
    }

    // Has to be called before Show. Each call replaces the whole UI world, so windows and
    // templates taken from an earlier one must not be used afterwards.
    void BuildUi(int views = 7) {
        // Drops the old world before the new one is built; with the assignment alone both would
        // exist for a moment.
        ui.reset();
        ui = std::make_unique<UiWorld>(
            std::map<std::string, std::string, std::less<>>{{"LoginReward_Day", "Day {0}"}},
            [this](engine::ContainerBuilder& builder) {
                // The window works on the same module that the tests advance and query, so a claim
                // made by a button press is seen on both sides.
                builder.RegisterInstance(login);
                // Exposed only as a subscriber: the window listens, and the tests publish on
                // dayReset themselves.
                builder.RegisterInstance(dayReset).As<engine::ISubscriber<DayResetEvent>>();
            });
        // The count is captured by value, since a reference to the parameter would dangle if the
        // callback ran after BuildUi had returned.
        ui->AddTemplate("LoginRewardWindow", [views](engine::SceneObject& root) {
            auto& window = root.AddComponent<LoginRewardWindow>();
            window._modalBlocker = &root.AddComponent<engine::Button>();
            window._closeButton = &UiWorld::Child(root, "Close").AddComponent<engine::Button>();
            engine::SceneObject& days = UiWorld::Child(root, "Days");
            for (int i = 0; i < views; ++i) {
                engine::SceneObject& dayObject = UiWorld::Child(days, "Day" + std::to_string(i + 1));
                auto& view = dayObject.AddComponent<LoginRewardView>();
                // The number is kept as text and fills the {0} of the LoginReward_Day string,
                // which gives "Day 4" for the fourth view.
                view._day = std::to_string(i + 1);
                view._button = &dayObject.AddComponent<engine::Button>();
                view._dayText.SetRichText(
                    &UiWorld::Child(dayObject, "DayLabel").AddComponent<engine::Text>());
                view._claimText = &UiWorld::Child(dayObject, "Claim").AddComponent<engine::Text>();
                view._claimedText = &UiWorld::Child(dayObject, "Claimed").AddComponent<engine::Text>();
                view._completedState = &UiWorld::Child(dayObject, "Completed");
                view._badge = &UiWorld::Child(dayObject, "Badge");
                view._blocker = &UiWorld::Child(dayObject, "Blocker");
                view._highlight = &UiWorld::Child(dayObject, "Highlight");
                // Added in day order: view i shows calendar day i, and View() relies on the same
                // index.
                window._views.emplace_back(&view);
            }
        });
    }

    LoginRewardWindow& Show() {
        LoginRewardWindow& window = ui->Manager().Show<LoginRewardWindow, LoginRewardWindow::ShowData>(
            LoginRewardWindow::ShowData(&calendar), true);
        // Lets frames pass so that the window is open and filled before a test looks at it.
        ui->Frames(2);
        return window;
    }
    // Advances the module only; an open window learns of it when the test publishes a
    // DayResetEvent.
    void NextDay() {
        clock.Now = clock.Now + engine::TimeSpan::FromDays(1);
        login.Reset();
    }
    bool Claim(int index) {
        std::vector<AppliedRewardData> rewards;
        return login.ReceiveReward(index, calendar, rewards);
    }
    static LoginRewardView& View(LoginRewardWindow& window, int index) { return *window._views[index].Get(); }
    // Both ways out must be available, the close button and the background, so a false result can
    // come from either one alone.
    static bool Closable(LoginRewardWindow& window) {
        return window._closeButton->GetObject().ActiveSelf() && window._modalBlocker->Interactable();
    }
    // This check, Completed and Locked each combine several parts of a view. Use them with
    // EXPECT_TRUE: one wrong part is enough for a false, so a false does not tell which state the
    // view is in.
    static bool Claimable(LoginRewardView& view) {
        return view._badge->ActiveSelf() && view._claimText->GetObject().ActiveSelf() &&
               !view._blocker->ActiveSelf() && view._button->Interactable() && view.IsPulsing() &&
               !view._completedState->ActiveSelf();
    }
    static bool Completed(LoginRewardView& view) {
        return view._completedState->ActiveSelf() && view._claimedText->GetObject().ActiveSelf() &&
               !view._badge->ActiveSelf() && !view._highlight->ActiveSelf() && !view._button->Interactable();
    }
    static bool Locked(LoginRewardView& view) {
        return view._blocker->ActiveSelf() && view._dayText.RichText()->GetObject().ActiveSelf() &&
               !view._badge->ActiveSelf() && !view._button->Interactable();
    }

    rewards_test_support::RewardsWallet economy;
    const CoinsResource* coins = &economy.Scope().Records().Add(CoinsResource{});
    GameResourcesModule* wallet = &economy.Build();
    economy_test::EconomyClock& clock = economy.Scope().Clock();
    std::unique_ptr<engine::Container> states = [] {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<LoginRewardModuleState>());
        return builder.Build();
    }();
    LazyState<LoginRewardModuleState> state{*states};
    LoginRewardConfig calendar;
    OpenLocks locks;
    // Gets no event dates, as the one calendar here is a regular one.
    LoginRewardModule login{state, {&calendar}, locks, clock, &economy.Scope().Resolve<RewardsApplier>()};
    engine::MessageBroker<DayResetEvent> dayReset;
    // Declared last, so the world and its windows are destroyed before the module and the broker
    // they were given.
    std::unique_ptr<UiWorld> ui;
};

TEST_F(LoginRewardWindowTests, TheWindowStaysOpenUntilEveryUnlockedDayIsClaimedInAnyOrder) {
    login.Start();
    NextDay();
    NextDay();
    // Start and two day changes unlock days 1 to 3. Day 2 is claimed before the window exists, so
    // the window has to open with that day already completed.
    ASSERT_TRUE(Claim(1));
    BuildUi();
    LoginRewardWindow& window = Show();

    EXPECT_FALSE(Closable(window)) << "days 1 and 3 wait";
    EXPECT_TRUE(Claimable(View(window, 0)));
    EXPECT_TRUE(Completed(View(window, 1)));
    EXPECT_TRUE(Claimable(View(window, 2)));
    EXPECT_TRUE(Locked(View(window, 3)));
    EXPECT_EQ(View(window, 3)._dayText.RichText()->GetText(), "Day 4");

    // Read after day 2 was paid, so the sums below are 30 for day 3 and then 10 more for day 1, 40
    // together.
    const std::int64_t before = wallet->Count(*coins);
    View(window, 2)._button->Press();
    EXPECT_EQ(wallet->Count(*coins), before + 30);
    EXPECT_TRUE(Completed(View(window, 2)));
    EXPECT_FALSE(Closable(window)) << "day 1 still waits";
    // This press has to be ignored while a day waits; the same press closes the window once day 1
    // is claimed.
    window._modalBlocker->Press();
    EXPECT_TRUE(window.GetObject().ActiveSelf()) << "the background is inert";

    View(window, 0)._button->Press();
    EXPECT_EQ(wallet->Count(*coins), before + 40);
    EXPECT_TRUE(Closable(window));
    window._modalBlocker->Press();
    EXPECT_FALSE(window.GetObject().ActiveSelf());
}

TEST_F(LoginRewardWindowTests, ACalendarWithNothingToClaimOpensClosableAndItsCloseButtonClosesIt) {
    login.Start();
    ASSERT_TRUE(Claim(0));
    BuildUi();
    LoginRewardWindow& window = Show();
    EXPECT_TRUE(Closable(window));
    EXPECT_TRUE(Completed(View(window, 0)));
    // Days 2 to 7 are still locked, and locked days do not hold the window open.
    for (int day = 1; day < 7; ++day) EXPECT_TRUE(Locked(View(window, day))) << day;
    window._closeButton->Press();
    EXPECT_FALSE(window.GetObject().ActiveSelf());
    EXPECT_FALSE(ui->Manager().IsActive<LoginRewardWindow>());
}

TEST_F(LoginRewardWindowTests, ADayResetWhileOpenUnlocksTheNextDayAndHidesTheCloseButtonAgain) {
    login.Start();
    ASSERT_TRUE(Claim(0));
    BuildUi();
    LoginRewardWindow& window = Show();
    ASSERT_TRUE(Closable(window));
    // The module moves on first and the message follows, so the window finds day 2 unlocked when
    // it refreshes.
    NextDay();
    dayReset.Publish(DayResetEvent{});
    EXPECT_TRUE(Claimable(View(window, 1)));
    // The window could be closed a moment ago, so the condition has to be worked out again at the
    // day reset and not just on opening.
    EXPECT_FALSE(Closable(window));
}

TEST_F(LoginRewardWindowTests, AClaimableDayBeyondTheViewsNeverKeepsTheWindowShut) {
    for (int day = 0; day < 4; ++day) {
        if (day == 0)
            login.Start();
        else
            NextDay();
        // Days 1 to 3 are claimed as they unlock and day 4 is left over, one more than the three
        // views built below.
        if (day < 3) {
            ASSERT_TRUE(Claim(day));
        }
    }
    BuildUi(3);
    LoginRewardWindow& window = Show();
    EXPECT_TRUE(login.HasUnclaimedRewards(calendar)) << "day 4 waits, but no view shows it";
    // A day without a view has no button to claim it, so waiting for it would leave the player
    // unable to close the window.
    EXPECT_TRUE(Closable(window));
}

TEST_F(LoginRewardWindowTests, TheStartUpPopUpShowsEachHubCalendarWithADayToClaimUntilItIsClosed) {
    BuildUi();
    LoginRewardStartUpPopUp popUp(&login);
    EXPECT_EQ(popUp.Kind(), WindowType::LoginRewardsWindow);
    EXPECT_TRUE(popUp.ShouldShowStartUpPopUp()) << "a first day unlocks as soon as it is asked";

    engine::CancellationTokenSource cancellation;
    bool ended = false;
    // A coroutine lambda without captures: captures would live in the temporary closure, which is
    // destroyed at the end of this statement while the task is still suspended. So everything
    // comes in as parameters. The references point at locals of the test, which means that the
    // task has to finish before the test returns.
    [](LoginRewardStartUpPopUp& shown, UiWindowsManager& windows, engine::CancellationToken token,
       bool& done) -> engine::Task<void> {
        co_await shown.ShowStartUpPopUp(windows, token);
        done = true;
    }(popUp, ui->Manager(), cancellation.Token(), ended)
                          .Forget();
    // Forget does not wait for the task, so frames have to run before the window can be expected.
    ui->Frames(3);
    LoginRewardWindow* window = ui->Manager().Get<LoginRewardWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->GetObject().ActiveSelf());
    EXPECT_EQ(window->Config(), &calendar);
    // The task is still suspended, because the window it waits for is open.
    EXPECT_FALSE(ended);

    // The claim comes first, because the close button stays hidden while day 1 waits. With one
    // calendar to show, closing its window ends the task.
    View(*window, 0)._button->Press();
    window->_closeButton->Press();
    ui->Frames(3);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(popUp.ShouldShowStartUpPopUp());
}

TEST_F(LoginRewardWindowTests, TheLoadRefusesAMissingTemplateAndAHubCalendarLongerThanTheWindow) {
    // Turns a refusal into its message so that the text can be checked; a template that passes
    // reaches the last return. Other exception types are not caught here and fail the test.
    const auto refusal = [this](IResourceProvider& resources) -> std::string {
        try {
            LoginRewardWindow::ValidateTemplate(resources, {&calendar});
        } catch (const engine::InvalidOperationException& error) {
            return error.what();
        }
        return "";
    };
    {
        // A world to which no window template was added, kept in a block so that it is gone before
        // BuildUi makes the next one.
        UiWorld empty;
        EXPECT_NE(refusal(empty.Templates()).find("LoginRewardWindow is missing"), std::string::npos);
    }
    // Seven views for seven days is the boundary that still passes; with the three views built
    // next, days 4 to 7 have no place.
    BuildUi(7);
    EXPECT_EQ(refusal(ui->Templates()), "");
    BuildUi(3);
    const std::string message = refusal(ui->Templates());
    // The message has to name both the calendar asset and the field, which is what leads from the
    // failure to the data entry.
    EXPECT_NE(message.find("Calendar_Week"), std::string::npos) << message;
    EXPECT_NE(message.find("DayRewards"), std::string::npos) << message;
    calendar.IsDisplayedOnMainScreen = false;
    EXPECT_EQ(refusal(ui->Templates()), "") << "only the hub's calendars open in this window";
}

TEST_F(LoginRewardWindowTests, PartsCountShowsTheCountAlwaysAndTheChanceOnlyAboveZeroRoundedHalfToEven) {
    BuildUi();
    struct Case {
        std::int32_t count;
        float chance;
        const char* countText;
        bool chanceShown;
        const char* chanceText;
    };
    // Both 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true halves, and rounding to
    // even gives 12 and 38. Rounding halves up would give 13 for the first, and cutting off the
    // fraction would give 37 for the second.
    const Case cases[] = {
        {5, 0.0f, "x5", false, ""},
        {2, 0.125f, "x2", true, "12%"},
        {3, 0.375f, "x3", true, "38%"},
        {1, 1.0f, "x1", true, "100%"},
    };
    int made = 0;
    for (const Case& c : cases) {
        // The counter keeps the template names apart, from PartsCount0 to PartsCount3, so each
        // case gets a fresh view.
        engine::SceneObject& root = ui->AddTemplate("PartsCount" + std::to_string(made++));
        auto& view = root.AddComponent<PartsCountView>();
        view._countText = &UiWorld::Child(root, "Count").AddComponent<engine::Text>();
        view._chanceGroup = &UiWorld::Child(root, "ChanceGroup");
        // The chance text sits under the group, so switching the group off hides it as well.
        view._chanceText = &UiWorld::Child(*view._chanceGroup.Get(), "Chance").AddComponent<engine::Text>();
        view.Setup(c.count, c.chance);
        EXPECT_EQ(view._countText->GetText(), c.countText);
        EXPECT_EQ(view._chanceGroup->ActiveSelf(), c.chanceShown) << c.chance;
        // With a chance of 0 the group is hidden, and what its text holds then is left open.
        if (c.chanceShown) {
            EXPECT_EQ(view._chanceText->GetText(), c.chanceText);
        }
    }
}

}  // namespace login_reward_window_tests

}  // namespace game
