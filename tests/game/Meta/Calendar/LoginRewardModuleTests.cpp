/*
 * Exercises the login calendars against a clock that the tests move by hand: how days unlock and
 * are claimed, when a calendar repeats or ends, and how one tied to a limited event follows that
 * event. Start and Reset advance the calendars, ReceiveReward claims a day and pays it into a real
 * wallet, and progress lives in a LoginRewardModuleState held by a container. The clock has to
 * move before Reset, because a second advance on the same game day unlocks nothing. Calls count
 * days from 0, while test messages count them from 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Meta/Calendar/ILimitedEventDates.h"
#include "game/Meta/Calendar/LoginRewardConfig.h"
#include "game/Meta/Calendar/LoginRewardModule.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "tests/game/Progress/Economy/Rewards/Support/RewardsWallet.h"

namespace game {

namespace login_reward_tests {

class SwitchLocks final : public ILocksResolver {
public:
    // A calendar without a lock is unlocked whatever open says; switching open off affects only
    // one that has a Lock.
    bool IsUnlocked(const Lock* lock) override { return !lock || open; }
    bool open = true;
};

// Plain fields hold the event schedule, so a test changes the event by writing current or start
// and announces a new one through reset.
class EventDates final : public ILimitedEventDates {
public:
    bool HasCurrentEvent() const override { return current; }
    engine::DateTime CurrentEventStartDate() const override { return start; }
    bool WasResetOnInit() const override { return false; }
    Event<>& OnReset() override { return reset; }
    Event<>& OnFirstEventStart() override { return firstStart; }
    bool current = true;
    engine::DateTime start;
    Event<> reset;
    Event<> firstStart;
};

// A 7-day regular calendar of 10 coins times the day, a non-repeating 3-day one kept off the hub, a
// 5-day limited-event calendar.
class LoginRewardModuleTests : public ::testing::Test {
protected:
    // Runs after login was built with the addresses of these calendars while they were still
    // empty, so the filling has to be finished before Start or any query.
    LoginRewardModuleTests() {
        weekly.SetAssetName("Calendar_Week");
        weekly.IsDisplayedOnMainScreen = true;
        weekly.RepeatCycle = true;
        for (int day = 1; day <= 7; ++day)
            weekly.DayRewards.push_back(RewardList{{RewardWrapper(*coins, 10 * day)}});
        // IsDisplayedOnMainScreen and RepeatCycle keep their defaults here, which is what holds
        // this calendar off the hub and lets it end.
        once.SetAssetName("Calendar_Once");
        once.DayRewards.assign(3, RewardList{{RewardWrapper(*coins, 1)}});
        event.SetAssetName("Calendar_Event");
        event.IsDisplayedOnMainScreen = true;
        event.DayRewards.assign(5, RewardList{{RewardWrapper(*coins, 2)}});
        // The same moment as the clock, so the event has only just begun and none of its days is
        // unlocked before the next game day.
        events.start = clock.Now;
    }

    // Moves the clock first and then resets once, however many days pass: NextDays(3) is one
    // played day after a gap, not three.
    void NextDays(int days) {
        clock.Now = clock.Now + engine::TimeSpan::FromDays(days);
        login.Reset();
    }
    // The applied rewards are dropped, since the tests read the wallet instead.
    bool Claim(int index, const LoginRewardConfig& config) {
        std::vector<AppliedRewardData> rewards;
        return login.ReceiveReward(index, config, rewards);
    }

    rewards_test_support::RewardsWallet economy;
    // The coin record is added before Build makes the wallet, and the order of these members keeps
    // it so. The day rewards and the wallet checks refer to this one record.
    const CoinsResource* coins = &economy.Scope().Records().Add(CoinsResource{});
    GameResourcesModule* wallet = &economy.Build();
    economy_test::EconomyClock& clock = economy.Scope().Clock();
    std::unique_ptr<engine::Container> states = [] {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<LoginRewardModuleState>());
        return builder.Build();
    }();
    // Bound to the container above, so a test can put saved progress into the same state before
    // Start.
    LazyState<LoginRewardModuleState> state{*states};
    LoginRewardConfig weekly;
    LoginRewardConfig once;
    LimitedEventLoginRewardConfig event;
    SwitchLocks locks;
    EventDates events;
    // Declared last because it refers to the members above: it is built after them and destroyed
    // before them.
    LoginRewardModule login{
        state, {&weekly, &once, &event}, locks, clock, &economy.Scope().Resolve<RewardsApplier>(), &events};
};

TEST_F(LoginRewardModuleTests, ARegularCalendarUnlocksOneDayPerGameDayPlayed) {
    login.Start();
    EXPECT_EQ(login.GetUnlockedRewards(weekly), 1);
    login.Start();
    login.Reset();
    EXPECT_EQ(login.GetUnlockedRewards(weekly), 1) << "one day a game day";
    NextDays(1);
    // One day from Start, a second after the next day and a third after a gap of three days;
    // counting the missed days would give 5.
    NextDays(3);
    EXPECT_EQ(login.GetUnlockedRewards(weekly), 3) << "days missed are not caught up";
}

TEST_F(LoginRewardModuleTests, AnyUnlockedDayIsClaimableOnceWithItsRewards) {
    login.Start();
    NextDays(1);
    NextDays(1);
    NextDays(1);
    const std::int64_t before = wallet->Count(*coins);
    EXPECT_TRUE(Claim(3, weekly)) << "day 4 before day 2";
    // Index 3 is day 4, worth 10 * 4 = 40 coins.
    EXPECT_EQ(wallet->Count(*coins), before + 40);
    EXPECT_FALSE(Claim(3, weekly));
    EXPECT_FALSE(Claim(4, weekly)) << "locked";
    EXPECT_EQ(wallet->Count(*coins), before + 40);
    // The pair reads as unlocked, then claimed: day 4 is both, day 2 is only unlocked.
    EXPECT_EQ(login.GetRewardState(weekly, 3), std::make_pair(true, true));
    EXPECT_EQ(login.GetRewardState(weekly, 1), std::make_pair(true, false));
    const LoginRewardData day = login.SetupRewards(3, weekly);
    EXPECT_TRUE(day.IsAvailable);
    EXPECT_TRUE(day.RewardState);
    EXPECT_EQ(day.ResourceData.resource, coins);
    EXPECT_EQ(day.ResourceData.count, 40);
    EXPECT_EQ(day.LocalizableItem, coins);
}

TEST_F(LoginRewardModuleTests, ARepeatingCalendarRestartsOnlyAfterEveryDayWasClaimed) {
    login.Start();
    // Start unlocks day 1, and six more days bring the total to 7.
    for (int day = 1; day < 7; ++day) NextDays(1);
    for (int day = 0; day < 7; ++day) {
        if (day != 2) {
            EXPECT_TRUE(Claim(day, weekly));
        }
    }
    int reloads = 0;
    auto subscription = login.OnReloadRewards.Subscribe([&reloads] { ++reloads; });
    // All days are unlocked but one is unclaimed, so the day change neither restarts the calendar
    // nor unlocks more.
    NextDays(1);
    EXPECT_EQ(login.GetUnlockedRewards(weekly), 7) << "day 3 is still to claim";
    EXPECT_EQ(reloads, 0);
    EXPECT_TRUE(Claim(2, weekly));
    // A fully claimed repeating calendar stays active and restarts at the next day change, not at
    // the moment of the last claim.
    EXPECT_TRUE(login.IsActive(&weekly));
    NextDays(1);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(login.GetUnlockedRewards(weekly), 1);
    // The restart clears the claims as well, so day 1 can be taken again.
    EXPECT_EQ(login.GetRewardState(weekly, 0), std::make_pair(true, false));
}

TEST_F(LoginRewardModuleTests, ANonRepeatingCalendarEndsOnceEveryDayWasClaimed) {
    login.Start();
    NextDays(1);
    NextDays(1);
    for (int day = 0; day < 3; ++day) EXPECT_TRUE(Claim(day, once));
    EXPECT_FALSE(login.IsActive(&once));
    weekly.Lock = std::make_shared<Lock>();
    locks.open = false;
    EXPECT_FALSE(login.IsActive(&weekly)) << "a locked calendar";
}

TEST_F(LoginRewardModuleTests, ALimitedEventCalendarCatchesUpFromTheEventStart) {
    // Three days before today plus today itself make four unlocked days, although Start runs for
    // the first time only now.
    events.start = clock.Now.Date() - engine::TimeSpan::FromDays(3);
    login.Start();
    EXPECT_EQ(login.GetUnlockedRewards(event), 4);
    // Three more days would make 4 + 3 = 7, but the calendar has five.
    NextDays(3);
    EXPECT_EQ(login.GetUnlockedRewards(event), 5) << "capped at the days it has";
    events.current = false;
    NextDays(1);
    EXPECT_EQ(login.GetUnlockedRewards(event), 0) << "no event: cleared, nothing to unlock";
}

TEST_F(LoginRewardModuleTests, ANewEventClearsTheEventCalendarAndUnlocksFromItsStart) {
    events.start = clock.Now.Date() - engine::TimeSpan::FromDays(1);
    login.Start();
    ASSERT_EQ(login.GetUnlockedRewards(event), 2);
    EXPECT_TRUE(Claim(0, event));
    events.start = clock.Now.Date();
    // The new start date is in place before the event is raised, so the module can already read it
    // when it hears of the reset.
    events.reset.Invoke();
    EXPECT_EQ(login.GetUnlockedRewards(event), 0) << "already advanced today";
    NextDays(1);
    // By now the new event began a day ago, which gives two days; the claim made during the old
    // event is gone.
    EXPECT_EQ(login.GetUnlockedRewards(event), 2);
    EXPECT_EQ(login.GetRewardState(event, 0), std::make_pair(true, false));
}

TEST_F(LoginRewardModuleTests, HasUnclaimedRewardsCountsActiveHubCalendarsAndStartsNewOnes) {
    EXPECT_TRUE(login.HasUnclaimedRewards()) << "a calendar never processed unlocks its first day at once";
    EXPECT_EQ(login.GetUnlockedRewards(weekly), 1);
    EXPECT_TRUE(Claim(0, weekly));
    EXPECT_EQ(login.GetUnlockedRewards(event), 0)
        << "an event that started today at noon unlocks at midnight";
    EXPECT_FALSE(login.HasUnclaimedRewards()) << "the off-hub calendar does not count";
    EXPECT_TRUE(login.HasUnclaimedRewards(once));
    // Both calendars are listed though neither has a day to claim at this point, so an open reward
    // is not a condition for being displayed.
    const std::vector<const LoginRewardConfig*> shown = login.GetLoginRewardsToDisplay();
    EXPECT_EQ(shown, (std::vector<const LoginRewardConfig*>{&weekly, &event}));
}

// A saved calendar id that no longer names a calendar is kept as it is and changes nothing.
TEST_F(LoginRewardModuleTests, ASavedCalendarNoLongerConfiguredIsKeptAndIgnored) {
    // Written before Start, as progress loaded from a save would be. Its one day is unclaimed, so
    // it would keep HasUnclaimedRewards true if the module counted it.
    states->Resolve<LoginRewardModuleState>().rewardsDailyLoginData["Calendar_Gone"].rewardsStates = {false};
    login.Start();
    EXPECT_TRUE(login.HasUnclaimedRewards());
    EXPECT_TRUE(Claim(0, weekly));
    EXPECT_FALSE(login.HasUnclaimedRewards());
    EXPECT_EQ(login.State().rewardsDailyLoginData.at("Calendar_Gone").rewardsStates,
              std::vector<bool>{false});
}

}  // namespace login_reward_tests
}  // namespace game
