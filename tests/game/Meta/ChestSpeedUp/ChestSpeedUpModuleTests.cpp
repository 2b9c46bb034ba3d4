/*
 * Drives the chest speed-up module through hand-made message brokers instead of a running battle.
 * The fixture publishes run and wave events into a module that each test builds for itself, and
 * then the module's answers, its saved state and the chest's OpenTime are compared. One ad
 * speed-up is earned by enough waves within one run, is spent by SpeedUp, and counts against a
 * daily limit that Reset clears. Free time from a provider is used before an earned ad speed-up.
 * The saved state sits in a small container that belongs to the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/MessageBroker.h"
#include "game/Battle/Session/BattleRunEvents.h"
#include "game/Data/Idle/Chests/ChestSpeedUpConfig.h"
#include "game/Meta/ChestSpeedUp/ChestSpeedUpModule.h"
#include "game/Progress/IdleMetaChests/ChestEvents.h"
#include "game/Progress/IdleMetaChests/ChestState.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IChestFreeTimeProvider.h"
#include "game/Progress/Levels/Events/LevelEvents.h"

namespace game {

namespace speed_up_tests {

class FreeHours final : public IChestFreeTimeProvider {
public:
    // Answers with whatever the test last stored in the field, so the amount can be set before the
    // module asks.
    engine::TimeSpan FreeTime() const override { return time; }
    engine::TimeSpan time;
};

class ChestSpeedUpModuleTests : public ::testing::Test {
protected:
    // Small round limits keep the arithmetic short: 1800 seconds is the 30 minutes a chest should
    // move by, and two uses exhaust a day.
    ChestSpeedUpModuleTests() {
        config.WavesForSpeedUp = 3;
        config.SpeedUpSeconds = 1800;
        config.DayLimit = 2;
        subscription = available.Subscribe(
            [this](const ChestSpeedUpAvailableEvent& e) { published.push_back(e.IsAvailable); });
    }

    // Plays one run: the start event first, then waves numbered from 0, with only wave 0 flagged
    // true. Run(3) therefore sends indexes 0, 1 and 2, and the next wave of that run has index 3.
    void Run(int waves) {
        runStarted.Publish(RunStartedEvent{});
        for (int i = 0; i < waves; ++i) newWave.Publish(NewWaveEvent{i, i == 0});
    }

    // Must stay declared above the lazy state, which is constructed from this container; members
    // are initialised in declaration order.
    std::unique_ptr<engine::Container> states = [] {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<ChestSpeedUpState>());
        return builder.Build();
    }();
    LazyState<ChestSpeedUpState> state{*states};
    ChestSpeedUpConfig config;
    engine::MessageBroker<NewWaveEvent> newWave;
    engine::MessageBroker<RunStartedEvent> runStarted;
    engine::MessageBroker<ChestSpeedUpAvailableEvent> available;
    engine::Subscription subscription;
    std::vector<bool> published;
    ChestState chest{engine::Guid::NewGuid(), 100 * engine::TimeSpan::TicksPerHour};
};

TEST_F(ChestSpeedUpModuleTests, TheFourthWaveOfOneRunEarnsTheAdSpeedUpForThree) {
    ChestSpeedUpModule module(state, config, &newWave, &runStarted, &available, nullptr);
    Run(3);
    EXPECT_FALSE(module.IsSpeedUpAvailable());
    Run(3);
    EXPECT_FALSE(module.IsSpeedUpAvailable()) << "waves of another run do not add up";
    // No new run start comes before this wave, so it continues the second run as its fourth wave.
    // Six waves over two runs were not enough, but four in one run are.
    newWave.Publish(NewWaveEvent{3, false});
    EXPECT_TRUE(module.IsSpeedUpAvailable());
    EXPECT_EQ(published, std::vector<bool>{true});
    // Taken before the call because SpeedUp changes the chest it is given; the difference is the
    // time taken off.
    const std::int64_t before = chest.OpenTime;
    ASSERT_TRUE(module.SpeedUp(chest, false));
    EXPECT_EQ(before - chest.OpenTime, engine::TimeSpan::FromMinutes(30).Ticks());
    EXPECT_FALSE(module.IsSpeedUpAvailable());
    EXPECT_EQ(module.State().SpeedUpsUsed, 1);
    EXPECT_FALSE(module.SpeedUp(chest, false)) << "none earned";
}

TEST_F(ChestSpeedUpModuleTests, TheDayLimitBlocksEarningUntilTheDailyReset) {
    ChestSpeedUpModule module(state, config, &newWave, &runStarted, &available, nullptr);
    // Each round earns one speed-up with four waves and spends it at once, so the two rounds use
    // up the DayLimit of 2.
    for (int i = 0; i < 2; ++i) {
        Run(4);
        ASSERT_TRUE(module.SpeedUp(chest, false));
    }
    Run(10);
    EXPECT_FALSE(module.IsSpeedUpAvailable());
    module.Reset();
    EXPECT_EQ(module.State().SpeedUpsUsed, 0);
    Run(4);
    EXPECT_TRUE(module.IsSpeedUpAvailable());
}

// With no waves needed the ad speed-ups stop at the day's limit, not one past it.
TEST_F(ChestSpeedUpModuleTests, WithoutWavesTheAdSpeedUpsNeverPassTheDayLimit) {
    config.WavesForSpeedUp = 0;
    ChestSpeedUpModule module(state, config, &newWave, &runStarted, &available, nullptr);
    int uses = 0;
    // The bound of 10 makes a limit that no longer holds end in a failed comparison instead of an
    // endless loop.
    while (module.IsSpeedUpAvailable() && uses < 10) {
        ASSERT_TRUE(module.SpeedUp(chest, false));
        ++uses;
    }
    EXPECT_EQ(uses, config.DayLimit);
    EXPECT_FALSE(module.SpeedUp(chest, false));
    EXPECT_EQ(module.State().SpeedUpsUsed, config.DayLimit);
    module.Reset();
    EXPECT_TRUE(module.IsSpeedUpAvailable());
}

// Free time goes first, an hour a tap, but never more than what is left; the provider's clearing gives
// it all back.
TEST_F(ChestSpeedUpModuleTests, FreeTimeGoesFirstAndTakesAtMostWhatIsLeft) {
    // Declared before the module so that it is destroyed after it.
    FreeHours hours;
    hours.time = engine::TimeSpan::FromMinutes(90);
    ChestSpeedUpModule module(state, config, &newWave, &runStarted, &available, nullptr);
    module.AddFreeTimeProvider(hours);
    Run(4);
    EXPECT_FALSE(module.IsSpeedUpAvailable()) << "not offered while free time is left";
    EXPECT_TRUE(module.CanSpeedUp());
    EXPECT_EQ(module.GetSpeedUpTime(), engine::TimeSpan::FromHours(1));
    std::int64_t before = chest.OpenTime;
    ASSERT_TRUE(module.SpeedUp(chest, true));
    EXPECT_EQ(before - chest.OpenTime, engine::TimeSpan::FromHours(1).Ticks());
    // 90 minutes less the hour just used leaves 30, so the next tap is worth 30 minutes and not a
    // full hour.
    EXPECT_EQ(module.GetSpeedUpTime(), engine::TimeSpan::FromMinutes(30));
    before = chest.OpenTime;
    ASSERT_TRUE(module.SpeedUp(chest, true));
    EXPECT_EQ(before - chest.OpenTime, engine::TimeSpan::FromMinutes(30).Ticks());
    EXPECT_EQ(module.GetFreeTimeLeft(), engine::TimeSpan());
    EXPECT_FALSE(module.HasFreeTime());
    EXPECT_TRUE(module.IsSpeedUpAvailable()) << "the earned ad speed-up is offered again";
    EXPECT_FALSE(module.SpeedUp(chest, true));
    // The provider's own time was 90 minutes throughout. The module counts what was used
    // separately, so dropping that count brings the full 90 back.
    hours.OnClearUsedFreeTime.Invoke();
    EXPECT_EQ(module.GetFreeTimeLeft(), engine::TimeSpan::FromMinutes(90));
}

TEST_F(ChestSpeedUpModuleTests, TheDailyResetKeepsAnEarnedSpeedUp) {
    ChestSpeedUpModule module(state, config, &newWave, &runStarted, &available, nullptr);
    Run(4);
    // The speed-up is earned but unspent at this point; the reset may clear the day's uses, not
    // this one.
    module.Reset();
    EXPECT_TRUE(module.IsSpeedUpAvailable());
}

}  // namespace speed_up_tests
}  // namespace game
