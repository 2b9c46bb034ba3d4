/*
 * Tests a single buff's service against a fake clock and brokers the fixture listens to. A pump
 * extends the buff's end time and raises its usage count, from which the level and the stacks
 * follow. Expiry and the return of ad pumps are announced from Tick, so the tests move the clock
 * and then tick. The stored data belongs to the fixture and not the service, which lets a test
 * build a second service over it as if the game had been loaded again.
 */
#include "game/Progress/AdBuffs/AdBuffService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/TimeSpan.h"
#include "engine/messaging/MessageBroker.h"
#include "engine/messaging/Subscription.h"
#include "game/Progress/AdBuffs/AdBuffConfig.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IAdBuffFreeApplier.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"

namespace game {
namespace {

using engine::TimeSpan;

// Stands in for the subscription; a test that wants its free pumps turns it on before making the
// service.
struct SpeedyPassSwitch final : IAdBuffFreeApplier {
    bool Active() const override { return on; }
    bool on = false;
};

// Half an hour a pump, two hours at most, a free pump every four hours; levels at 0, 2 and 5 pumps
// with 25, 26 and 40 percent on a booster of 5 percent a stack.
class AdBuffServiceTests : public ::testing::Test {
protected:
    AdBuffServiceTests() {
        booster.parameterType = ParamType::Damage;
        booster.value = 0.05f;
        config.SetAssetName("AdBuff_Damage");
        config.Duration = SerializedTime(30 * 60);
        config.MaxDuration = SerializedTime(2 * 3600);
        config.FreeCooldown = SerializedTime(4 * 3600);
        config.Booster = DefinitionRef<ParamModificatorBoosterData>(&booster);
        // Each pair is the percentage, then the pumps needed to reach that level.
        config.Levels = {{25, 0}, {26, 2}, {40, 5}};
        subscriptions.push_back(
            added.Subscribe([this](const AdBuffAddedEvent& e) { addedStacks.push_back(e.Stacks); }));
        subscriptions.push_back(expired.Subscribe([this](const AdBuffExpiredEvent&) { ++expiries; }));
        subscriptions.push_back(
            adAvailable.Subscribe([this](const AdBuffAdAvailableEvent&) { ++adsAvailable; }));
    }
    // The service works on the fixture's data, state and brokers, so these must outlive it. With
    // the speedy pass on, making the service already pumps.
    std::unique_ptr<AdBuffService> Make() {
        return std::make_unique<AdBuffService>(config, data, state, clock,
                                               AdBuffPublishers{added, expired, adAvailable, before, after},
                                               &analytics, &speedy);
    }
    // Moves the clock and nothing else; the service notices expiry or a finished wait on the next
    // Tick.
    void Later(double minutes) { clock.Now = clock.Now + TimeSpan::FromMinutes(minutes); }
    int LevelUps() const {
        int count = 0;
        for (const auto& event : analytics.Events) count += event.name == "AdBuffLevelUp" ? 1 : 0;
        return count;
    }

    ParamModificatorBoosterData booster;
    AdBuffConfig config;
    AdBuffData data;
    AdBuffState state;
    meta_test_support::FakeTimeProvider clock{
        engine::DateTime(2024, 5, 8, 10, 0, 0, engine::DateTimeKind::Utc)};
    meta_test_support::FakeAnalyticsProvider analytics;
    SpeedyPassSwitch speedy;
    engine::MessageBroker<AdBuffAddedEvent> added;
    engine::MessageBroker<AdBuffExpiredEvent> expired;
    engine::MessageBroker<AdBuffAdAvailableEvent> adAvailable;
    engine::MessageBroker<BeforeStatChanged> before;
    engine::MessageBroker<AfterStatChanged> after;
    // Stands after the brokers and is therefore destroyed before them, so each subscription ends
    // while its broker still exists.
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::int32_t> addedStacks;
    int expiries = 0;
    int adsAvailable = 0;
};

TEST_F(AdBuffServiceTests, PumpsAddTimeFromTheEndAndRiseInLevel) {
    auto buff = Make();
    EXPECT_TRUE(buff->Inactive());
    buff->AddBuff();
    EXPECT_EQ(data.UsageCount, 1);
    EXPECT_EQ(data.BuffEndTime, clock.Now + TimeSpan::FromMinutes(30));
    EXPECT_TRUE(state.IsChanged());
    Later(10);
    buff->AddBuff();
    // 20 of the first 30 minutes are left, and the second pump adds 30 to them.
    EXPECT_EQ(buff->GetRemainingTime(), TimeSpan::FromMinutes(50)) << "added to the end, not to now";
    EXPECT_EQ(buff->Level(), 2);
    // 25 % over 5 % a stack is 5 stacks; 26 % rounds up to 6.
    EXPECT_EQ(addedStacks, (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(LevelUps(), 1) << "reaching the second level";
    ASSERT_FALSE(analytics.Events.empty());
    EXPECT_EQ(std::get<std::int32_t>(analytics.Events.back().values.at("Level")), 2);
    buff->AddBuff();
    EXPECT_EQ(LevelUps(), 1) << "between thresholds nothing is sent";
    // Three pumps are 1 past the threshold of 2, and the next threshold, 5, is 3 away from it.
    EXPECT_EQ(buff->GetProgress(), (std::pair<std::int32_t, std::int32_t>{1, 3}));
    // Written straight into the stored data; the service reads the count from there when asked. On
    // the last level there is no next threshold, which shows as -1.
    data.UsageCount = 5;
    EXPECT_TRUE(buff->IsMaxOut());
    EXPECT_EQ(buff->GetProgress().second, -1);
}

TEST_F(AdBuffServiceTests, AdPumpsWaitNearTheCapAndComeBackOnTheTick) {
    auto buff = Make();
    for (int i = 0; i < 4; ++i) buff->AddBuff();  // two hours held
    Later(20);                                    // 100 minutes left
    // An ad pump must fit whole under the cap: 120 - 30 = 90 minutes may be held at most, so with
    // 100 left the wait is 10.
    EXPECT_EQ(buff->GetCooldown(), TimeSpan::FromMinutes(10));
    EXPECT_FALSE(buff->CooldownInactive());
    Later(9);
    buff->Tick();
    // 91 minutes are left, one too many.
    EXPECT_EQ(adsAvailable, 0);
    Later(1);
    buff->Tick();
    // The second tick finds nothing new and must not announce the ad again.
    buff->Tick();
    EXPECT_EQ(adsAvailable, 1) << "once, when 90 minutes are left";
    EXPECT_TRUE(buff->CooldownInactive());
}

TEST_F(AdBuffServiceTests, AFreePumpStartsItsCooldownEvenWhileAdPumpsWait) {
    auto buff = Make();
    for (int i = 0; i < 4; ++i) buff->AddBuff();
    ASSERT_TRUE(buff->CanPumpForFree());
    // Two hours are already held, so an ad pump would have to wait; the free one has only its own
    // cooldown to obey and still counts as a usage.
    buff->AddBuffFree();
    EXPECT_EQ(data.UsageCount, 5);
    EXPECT_FALSE(buff->CanPumpForFree());
    EXPECT_EQ(buff->GetFreeCooldownRemainingTime(), TimeSpan::FromHours(4));
    Later(4 * 60);
    buff->Tick();
    EXPECT_TRUE(buff->CanPumpForFree()) << "available again on the first tick after the cooldown";
}

TEST_F(AdBuffServiceTests, ARunningBuffExpiresOnceAndALoadedExpiredOneSaysNothing) {
    {
        auto buff = Make();
        buff->AddBuff();
        Later(31);
        buff->Tick();
        buff->Tick();
        EXPECT_EQ(expiries, 1);
        std::pair<const ParamModificatorBoosterData*, std::int32_t> active;
        EXPECT_FALSE(buff->TryGetActiveBoosters(active));
    }
    // The end time it loads has already passed. It was not running in this service, so the tick
    // sends no second expiry.
    auto loaded = Make();
    loaded->Tick();
    EXPECT_EQ(expiries, 1);
}

TEST_F(AdBuffServiceTests, APumpAfterTheEndStartsFromNowEvenBeforeTheTickNoticedIt) {
    auto buff = Make();
    buff->AddBuff();
    Later(45);  // ran out 15 minutes ago; no tick since
    buff->AddBuff();
    // Adding to the old end would leave 30 - 15 = 15 minutes.
    EXPECT_EQ(buff->GetRemainingTime(), TimeSpan::FromMinutes(30));
}

TEST_F(AdBuffServiceTests, TheSpeedyPassFillsAnIdleBuffOnePumpPerDuration) {
    speedy.on = true;
    auto buff = Make();
    // 2 h cap, 30 min a pump: pumps stop once more than 90 minutes are held.
    EXPECT_EQ(data.UsageCount, 4);
    EXPECT_EQ(buff->GetRemainingTime(), TimeSpan::FromHours(2));
    // Leaves exactly 90 minutes, the point at which another pump fits.
    Later(30);
    buff->Tick();  // notices that ad pumps are allowed again
    buff->Tick();  // and tops up
    EXPECT_EQ(data.UsageCount, 5);
    EXPECT_EQ(buff->GetRemainingTime(), TimeSpan::FromHours(2));
    EXPECT_EQ(expiries, 0);
}

TEST(AdBuffConfigTests, AConfigWhoseTopUpCouldNeverEndIsRefusedNamingItsField) {
    struct Case {
        std::int32_t duration, maxDuration, firstLevel;
        const char* field;
    };
    // In turn: a pump that adds no time, one that takes time away, a cap shorter than a single
    // pump, and a first level that needs a pump, which would leave a new buff without a level.
    for (const Case& c : {Case{0, 7200, 0, "Duration"}, Case{-5, 7200, 0, "Duration"},
                          Case{1800, 600, 0, "MaxDuration"}, Case{1800, 7200, 1, "Levels"}}) {
        ParamModificatorBoosterData booster;
        AdBuffConfig config;
        config.SetAssetName("AdBuff_Broken");
        config.Duration = SerializedTime(c.duration);
        config.MaxDuration = SerializedTime(c.maxDuration);
        config.Levels = {{10, c.firstLevel}};
        config.Booster = DefinitionRef<ParamModificatorBoosterData>(&booster);
        try {
            config.Validate();
            // Not fatal, so the remaining cases still run.
            ADD_FAILURE() << c.field << " was accepted";
        } catch (const engine::InvalidOperationException& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("AdBuff_Broken"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace game
