/*
 * Tests the speed-up that an ad gives for a limited time and a limited number of uses a day. The
 * module is built by a container over the fixture's own config, state, clock, lock resolver and a
 * second speed source, and the tests change these directly and ask the module again. Its speed
 * counts while it is both active and available, and falls back to 1 otherwise. A daily reset
 * touches the uses but not a running activation.
 */
#include "game/Progress/AdSpeedUp/AdSpeedUpModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Meta/States/LazyState.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Progress/AdSpeedUp/AdSpeedUpConfig.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"

namespace {

using namespace game;

// Another speed source, such as a subscription's.
class FixedSpeed final : public ICoreTimeSpeedProvider {
public:
    float Speed() const override { return speed; }
    // 1 is normal speed, so by default this source does not compete with the module's.
    float speed = 1;
};

class AdSpeedUpModuleTests : public ::testing::Test {
protected:
    AdSpeedUpModuleTests() {
        config.Duration = SerializedTime(300);
        config.SpeedUpValue = 3;
        config.UsagesLimit = 2;
        lock = std::make_shared<ByCompletedWavesLock>();
        // The config and the fixture share one lock object, so a test can close exactly this lock
        // by its pointer.
        config.Locks = {lock};
        engine::ContainerBuilder builder;
        builder.RegisterInstance(state);
        builder.RegisterInstance(config);
        builder.RegisterInstance(locks).As<ILocksResolver>();
        builder.RegisterInstance(time).As<ITimeProvider>();
        // Registered under the interface the module compares its own speed with.
        builder.RegisterInstance(other).As<ICoreTimeSpeedProvider>();
        builder.Register<LazyState<AdSpeedUpState>>(engine::Lifespan::Singleton).AsSelf();
        builder.Register<AdSpeedUpModule>(engine::Lifespan::Singleton).AsSelf().AsInterfaces();
        scope = builder.Build();
        module = &scope->Resolve<AdSpeedUpModule>();
    }
    // This body runs before the members are destroyed, so the scope is disposed while the
    // instances registered in it still exist.
    ~AdSpeedUpModuleTests() override { scope->Dispose(); }
    void Advance(int seconds) { time.Now = time.Now + engine::TimeSpan::FromSeconds(seconds); }

    AdSpeedUpState state;
    AdSpeedUpConfig config;
    std::shared_ptr<ByCompletedWavesLock> lock;
    units_test::FakeLocksResolver locks;
    meta_test_support::FakeTimeProvider time;
    FixedSpeed other;
    std::unique_ptr<engine::Container> scope;
    AdSpeedUpModule* module = nullptr;
};

TEST_F(AdSpeedUpModuleTests, AnActivationRunsForItsDurationOnTheGameClockAndGivesItsSpeedMeanwhile) {
    EXPECT_TRUE(module->IsAvailable());
    EXPECT_FALSE(module->IsActive());
    EXPECT_EQ(module->Speed(), 1.0f);
    engine::DateTime announced;
    auto subscription = module->OnActivated.Subscribe([&](engine::DateTime until) { announced = until; });
    const engine::DateTime start = time.Now;
    module->Activate();
    EXPECT_EQ(module->ActiveUntil(), start + engine::TimeSpan::FromSeconds(300));
    EXPECT_EQ(announced, module->ActiveUntil());
    EXPECT_TRUE(state.IsChanged());
    EXPECT_EQ(module->Speed(), 3.0f);
    Advance(299);
    EXPECT_TRUE(module->IsActive());
    Advance(1);
    // The activation covers 300 seconds from its start with the end left out: active at 299, over
    // at 300.
    EXPECT_FALSE(module->IsActive()) << "the end time itself is no longer active";
    EXPECT_EQ(module->Speed(), 1.0f);
}

TEST_F(AdSpeedUpModuleTests, ActivatingWhileActiveRestartsFromNowAndUsesOneMore) {
    module->Activate();
    Advance(200);
    module->Activate();
    // The 100 seconds still left of the first activation are dropped and not added to the new one.
    EXPECT_EQ(module->ActiveUntil(), time.Now + engine::TimeSpan::FromSeconds(300))
        << "not 600 from the first";
    EXPECT_EQ(module->GetUsages(), (std::pair<std::int32_t, std::int32_t>{2, 2}));
}

TEST_F(AdSpeedUpModuleTests, AfterTheLastDailyUseItStaysAvailableOnlyUntilTheActivationEnds) {
    module->Activate();
    // Uses up the limit of two. Availability now rests on the running activation, and once that
    // has ended it takes a reset to bring it back.
    module->Activate();
    EXPECT_TRUE(module->IsAvailable()) << "the activation still runs";
    Advance(301);
    EXPECT_FALSE(module->IsAvailable());
    module->Reset();
    EXPECT_TRUE(module->IsAvailable());
}

TEST_F(AdSpeedUpModuleTests, TheDailyResetGivesBackTheUsesAndKeepsARunningActivation) {
    module->Activate();
    const engine::DateTime until = module->ActiveUntil();
    // Clears the mark that Activate left, so the check at the end shows that Reset itself marks
    // the state as changed.
    state.AcceptChanges();
    module->Reset();
    EXPECT_EQ(module->GetUsages().first, 0);
    EXPECT_EQ(module->ActiveUntil(), until);
    EXPECT_TRUE(module->IsActive());
    EXPECT_TRUE(state.IsChanged());
}

TEST_F(AdSpeedUpModuleTests, AClosedLockOrAnotherSourceOfTheSameSpeedTakesItAway) {
    module->Activate();
    locks.closed = {lock.get()};
    EXPECT_FALSE(module->IsAvailable());
    // The activation has not ended, but the speed needs availability as well.
    EXPECT_EQ(module->Speed(), 1.0f) << "active but not available";
    locks.closed.clear();
    other.speed = 2;
    EXPECT_TRUE(module->IsAvailable()) << "another speed than its own";
    // The same as SpeedUpValue, so the module would add nothing and withdraws; at 2 it still
    // offered more.
    other.speed = 3;
    EXPECT_FALSE(module->IsAvailable());
    EXPECT_EQ(module->Speed(), 1.0f);
}

TEST(AdSpeedUpConfigTests, ADurationOfZeroOrLessFailsNamingTheTableAndTheField) {
    // Zero and a negative value are both tried, since a check for zero alone would let -5 through.
    for (int seconds : {0, -5}) {
        AdSpeedUpConfig config;
        config.Duration = SerializedTime(seconds);
        try {
            config.Validate();
            ADD_FAILURE() << seconds << " accepted";
        } catch (const engine::InvalidOperationException& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("IdleMonetization.AdSpeedUp.AdSpeedUpConfig"), std::string::npos) << what;
            EXPECT_NE(what.find("Duration"), std::string::npos) << what;
        }
    }
    AdSpeedUpConfig valid;
    // One second is the smallest whole duration that passes, right above the refused zero.
    valid.Duration = SerializedTime(1);
    EXPECT_NO_THROW(valid.Validate());
}

}  // namespace
