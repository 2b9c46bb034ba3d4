/*
 * Checks how offline rewards accrue, freeze, multiply and get claimed. The tests move a fake
 * clock, let the module recalculate, and compare amounts, the saved record, the wallet and the
 * recorded events. Accrual begins with the first unlocked load, so nearly every test calls Loaded
 * before moving time. Amounts are refreshed by RecalculateRewards, which therefore comes between
 * moving the clock and reading or claiming.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/OfflineRewardConfig.h"
#include "game/Meta/IdleOfflineReward/OfflineRewardEvents.h"
#include "game/Meta/IdleOfflineReward/OfflineRewardModule.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "tests/game/Progress/Economy/Rewards/Support/RewardsWallet.h"
#include "tests/game/Services/Analytics/Support/RecordingAnalyticsProvider.h"

namespace game {

namespace offline_reward_tests {

class Waves final : public ILevelPassStatistic {
public:
    // Modes other than Main report a constant 1, so only the main progress can move the reward
    // level.
    int WavesCount(LevelMode mode) const override { return mode == LevelMode::Main ? main : 1; }
    int main = 11;
};

class SwitchLocks final : public ILocksResolver {
public:
    // A null lock counts as open whatever the flag says.
    bool IsUnlocked(const Lock* lock) override { return !lock || open; }
    bool open = true;
};

template <class T>
class Recording final : public engine::IPublisher<T> {
public:
    void Publish(const T& message) override { messages.push_back(message); }
    std::vector<T> messages;
};

// An 8-hour cap, the badge after 1 hour, levels past waves 0, 10 and 30; coins at 600, 1200, 1800 an
// hour and experience at 100, 200, 300.
class OfflineRewardModuleTests : public ::testing::Test {
protected:
    // Runs after the module member has been constructed, so the module meets these values only in
    // later calls. The lock must not be null, or switching the locks off would have no effect. One
    // wave gives level 1, which uses the first rate of each cell.
    OfflineRewardModuleTests() {
        config.Lock = std::make_shared<Lock>();
        config.LimitTime.SetSeconds(8 * 3600);
        config.LimitTimeForPOI.SetSeconds(3600);
        config.WavesPerLevel = {0, 10, 30};
        config.RewardCells = {OfflineRewardCell{nullptr, coins, {600, 1200, 1800}},
                              OfflineRewardCell{nullptr, exp, {100, 200, 300}}};
        waves.main = 1;
    }

    void Later(engine::TimeSpan span) { clock.Now = clock.Now + span; }
    // The flag starts false, so the check proves that the module itself reported the unlock.
    // Repeated calls are fine: the level test loads once per case.
    OfflineRewardModule& Loaded() {
        bool unlocked = false;
        radar.OnMetaLoaded(unlocked);
        EXPECT_TRUE(unlocked);
        return radar;
    }

    rewards_test_support::RewardsWallet economy;
    // The records are added before Build is called below. Member order carries the set-up here, as
    // each initializer uses members declared above it, and the module comes last because it takes
    // nearly all of them.
    const CoinsResource* coins = &economy.Scope().Records().Add(CoinsResource{});
    const GameResource* exp = &economy.Scope().Records().Add(economy_test::NamedResource("Exp_Res"));
    GameResourcesModule* wallet = &economy.Build();
    economy_test::EconomyClock& clock = economy.Scope().Clock();
    std::unique_ptr<engine::Container> states = [] {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<OfflineRewardModuleState>());
        return builder.Build();
    }();
    LazyState<OfflineRewardModuleState> state{*states};
    OfflineRewardConfig config;
    SwitchLocks locks;
    Waves waves;
    test::RecordingAnalyticsProvider analytics;
    Recording<OfflineRewardReceived> received;
    OfflineRewardModule radar{state,   config,     locks,
                              clock,   waves,      &economy.Scope().Resolve<RewardsApplier>(),
                              nullptr, &analytics, &received};
};

TEST_F(OfflineRewardModuleTests, TheLevelIsOnePlusTheLastThresholdBelowTheWaves) {
    const struct {
        int waves, level, next;
        bool last;
    } cases[] = {{1, 1, 10, false}, {10, 1, 10, false}, {11, 2, 30, false}, {31, 3, -1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.waves);
        waves.main = c.waves;
        Loaded();
        EXPECT_EQ(radar.CurrentLvl(), c.level);
        EXPECT_EQ(radar.GetWavesToNextLevel(), c.next);
        EXPECT_EQ(radar.IsLastLevel(), c.last);
        // The level is also written to the saved record on each load.
        EXPECT_EQ(radar.State().PreviousLevel, c.level);
    }
}

TEST_F(OfflineRewardModuleTests, AccrualCountsWholeMinutesUpToTheCap) {
    // At 100 an hour one minute is worth 1.67, which is cut down to 1. 59 seconds make no whole
    // minute and give 0.
    config.RewardCells[0].CountPerHour[0] = 100;
    Loaded();
    Later(engine::TimeSpan::FromSeconds(59));
    radar.RecalculateRewards();
    EXPECT_EQ(radar.GetRewardsCount(*coins), 0);
    EXPECT_FALSE(radar.RewardAvailable()) << "no whole minute yet";
    Later(engine::TimeSpan::FromSeconds(1));
    radar.RecalculateRewards();
    EXPECT_EQ(radar.GetRewardsCount(*coins), 1);
    EXPECT_TRUE(radar.RewardAvailable());

    // The rate is changed after loading and still takes effect, because the table is read at each
    // recalculation.
    config.RewardCells[0].CountPerHour[0] = 600;
    // 9 hours on top of the first minute make 541 minutes, which the 8-hour cap cuts to 480.
    Later(engine::TimeSpan::FromHours(9));
    radar.RecalculateRewards();
    EXPECT_EQ(radar.GetRewardsCount(*coins), 4800) << "480 capped minutes at 10 a minute";
    EXPECT_TRUE(radar.MaxRewardIsAvailable());
    EXPECT_FLOAT_EQ(radar.GetProcess(), 1.0f);
}

TEST_F(OfflineRewardModuleTests, AClockBeforeTheStartGivesNothing) {
    Loaded();
    Later(-engine::TimeSpan::FromHours(2));
    radar.RecalculateRewards();
    // The passed time is left negative, about -120 minutes, and not raised to 0; the reward checks
    // have to cope with that.
    EXPECT_LT(radar.PassedInMinutes(), 0);
    EXPECT_FALSE(radar.RewardAvailable());
    std::vector<AppliedRewardData> claimed;
    EXPECT_FALSE(radar.TryApplyRewards(claimed));
}

TEST_F(OfflineRewardModuleTests, AccrualStartsAtTheFirstUnlockedLoad) {
    locks.open = false;
    // Starts true so that the check below shows the module cleared it.
    bool unlocked = true;
    radar.OnMetaLoaded(unlocked);
    EXPECT_FALSE(unlocked);
    Later(engine::TimeSpan::FromHours(3));
    // The clock has moved 3 hours, but a locked load sets no start, so no time counts as passed.
    EXPECT_EQ(radar.PassedTime(), engine::TimeSpan());
    locks.open = true;
    Loaded();
    // The start is the moment of the unlocked load, so the 3 locked hours are lost and the next
    // hour alone pays 600.
    EXPECT_EQ(radar.State().SavedTime, clock.Now);
    Later(engine::TimeSpan::FromHours(1));
    radar.RecalculateRewards();
    EXPECT_EQ(radar.GetRewardsCount(*coins), 600);
}

// Pending 7: the first ad doubles it to 14 and freezes the time, the second brings it to 21, the claim
// grants 21 and starts a new cycle.
TEST_F(OfflineRewardModuleTests, TwoAdsTripleThePendingAmountAndTheClaimGrantsIt) {
    // 42 an hour for 10 minutes is exactly 7, so the doubling and tripling below involve no
    // rounding.
    config.RewardCells[0].CountPerHour[0] = 42;
    Loaded();
    Later(engine::TimeSpan::FromMinutes(10));
    radar.RecalculateRewards();
    ASSERT_EQ(radar.GetRewardsCount(*coins), 7);
    EXPECT_EQ(radar.CurrentAdType(), OfflineRewardAdType::MultiplyX2);
    radar.MultipltyRewards(2);
    EXPECT_EQ(radar.GetRewardsCount(*coins), 14);
    EXPECT_TRUE(radar.TimePaused());
    EXPECT_EQ(radar.CurrentAdType(), OfflineRewardAdType::MultiplyX3);
    // Without the freeze these 2 hours would count too and replace the 14 with a larger amount.
    Later(engine::TimeSpan::FromHours(2));
    radar.RecalculateRewards();
    EXPECT_EQ(radar.GetRewardsCount(*coins), 14) << "frozen after the first ad";
    // The factor applies to the amount already doubled: 14 times 1.5 is 21, three times the
    // original 7.
    radar.MultipltyRewards(1.5f);
    EXPECT_EQ(radar.GetRewardsCount(*coins), 21);
    EXPECT_EQ(radar.CurrentAdType(), OfflineRewardAdType::AwaitClaim);

    // The claim is measured as a difference, so the wallet need not start empty.
    const std::int64_t before = wallet->Count(*coins);
    std::vector<AppliedRewardData> claimed;
    ASSERT_TRUE(radar.TryApplyRewards(claimed));
    EXPECT_EQ(wallet->Count(*coins), before + 21);
    EXPECT_FALSE(claimed.empty());
    EXPECT_EQ(received.messages.size(), 1u);
    const auto& event = analytics.events.back();
    EXPECT_EQ(event.name, "IdleRewardCollected");
    // The reported minutes are the 10 frozen by the first ad, not the 130 that have passed on the
    // clock.
    const std::vector<std::pair<std::string, AnalyticsValue>> expected = {
        {"RewardMinute", std::int32_t{10}}, {"CurrentMainProgress", std::int32_t{1}}};
    EXPECT_EQ(event.parameters, expected);
    // The new cycle starts at the claim itself, so the time spent frozen is not paid later.
    EXPECT_EQ(radar.State().SavedTime, clock.Now);
    EXPECT_TRUE(radar.State().OfflineRewardCellState.empty());
    EXPECT_FALSE(radar.TimePaused());
    EXPECT_EQ(radar.CurrentAdType(), OfflineRewardAdType::MultiplyX2);
    EXPECT_FALSE(radar.RewardAvailable());
    // Nothing has accrued since the first claim, so a second one is refused.
    EXPECT_FALSE(radar.TryApplyRewards(claimed));
}

// Frozen time, the ad step and the bonus are in the record, so a new start keeps them.
TEST_F(OfflineRewardModuleTests, AdsWatchedAreKeptByANewModuleOverTheSameRecord) {
    config.RewardCells[0].CountPerHour[0] = 42;
    Loaded();
    Later(engine::TimeSpan::FromMinutes(10));
    radar.RecalculateRewards();
    radar.MultipltyRewards(2);
    Later(engine::TimeSpan::FromHours(3));
    // A second module over the same state object stands for a restart. Had the freeze been lost,
    // 190 minutes at 42 an hour would give 133 instead of 14.
    OfflineRewardModule restarted{state, config, locks, clock, waves};
    bool unlocked = false;
    restarted.OnMetaLoaded(unlocked);
    EXPECT_EQ(restarted.GetRewardsCount(*coins), 14);
    EXPECT_EQ(restarted.CurrentAdType(), OfflineRewardAdType::MultiplyX3);
}

TEST_F(OfflineRewardModuleTests, TheBadgeLightsOnceEnoughTimeHasAccrued) {
    Loaded();
    EXPECT_FALSE(radar.PoiActive().Value());
    Later(engine::TimeSpan::FromMinutes(59));
    // Tick brings the badge up to date as time passes. The limit is 1 hour: 59 minutes leave it
    // dark, the 60th lights it.
    radar.Tick();
    EXPECT_FALSE(radar.PoiActive().Value());
    Later(engine::TimeSpan::FromMinutes(1));
    radar.Tick();
    EXPECT_TRUE(radar.PoiActive().Value());
    radar.RecalculateRewards();
    std::vector<AppliedRewardData> claimed;
    ASSERT_TRUE(radar.TryApplyRewards(claimed));
    // The claim puts the badge out by itself, with no further Tick.
    EXPECT_FALSE(radar.PoiActive().Value());
}

TEST_F(OfflineRewardModuleTests, LevelZeroWhileUnlockedPaysNothing) {
    // With the first threshold at 1 and one wave played, no threshold lies below the waves, so the
    // level is 0 and has no rate. With the usual table the same 2 hours would pay 1200.
    config.WavesPerLevel = {1, 10, 30};
    Loaded();
    EXPECT_EQ(radar.CurrentLvl(), 0);
    Later(engine::TimeSpan::FromHours(2));
    radar.RecalculateRewards();
    EXPECT_FALSE(radar.RewardAvailable());
    EXPECT_EQ(radar.GetRewardsCount(*coins), 0);
}

TEST_F(OfflineRewardModuleTests, ABrokenTableFailsNamingTheField) {
    // The untouched table must pass first, so that each failure below comes from its one edit.
    EXPECT_NO_THROW(config.Validate());
    const struct {
        const char* field;
        std::function<void(OfflineRewardConfig&)> breakIt;
    } cases[] = {
        {"LimitTime", [](OfflineRewardConfig& c) { c.LimitTime.SetSeconds(0); }},
        {"WavesPerLevel[2]",
         [](OfflineRewardConfig& c) {
             // Thresholds out of order are reported at the later, smaller entry: 10 after 30 is
             // index 2.
             c.WavesPerLevel = {0, 30, 10};
         }},
        {"WavesPerLevel[1]",
         [](OfflineRewardConfig& c) {
             // Equal neighbours are refused as well, so thresholds must rise strictly.
             c.WavesPerLevel = {0, 0, 10};
         }},
        {"RewardCells[1].CountPerHour",
         [](OfflineRewardConfig& c) { c.RewardCells[1].CountPerHour.pop_back(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Every case edits its own copy, so one broken field does not carry over into the next
        // case.
        OfflineRewardConfig broken = config;
        c.breakIt(broken);
        try {
            broken.Validate();
            // Reached only when Validate did not throw. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const engine::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("Data.OfflineRewardConfig"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

}  // namespace offline_reward_tests
}  // namespace game
