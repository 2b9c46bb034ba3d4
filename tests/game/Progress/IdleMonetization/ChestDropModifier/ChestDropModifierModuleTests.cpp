/*
 * Tests a timed boost whose end time is kept in a state record, with its answers worked out from a
 * config, a lock and a clock the tests move by hand. Activate moves the stored end forward, Tick
 * clears it once it has passed, and both report through OnStateChanged. Questions such as Active
 * or TimeLeft compare the stored end with the clock, so they can change without a Tick. The last
 * test leaves the module aside and checks the config's own validation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/IdleMonetization/ChestDropModifier/ChestDropModifierModule.h"
#include "game/Progress/IdleMonetization/ChestDropModifier/ChestDropModifierModuleConfig.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"

namespace game {

namespace drop_boost_tests {

class SwitchLocks final : public ILocksResolver {
public:
    // A null lock counts as open whatever the switch says, so the closed-lock checks need a config
    // with a real lock object.
    bool IsUnlocked(const Lock* lock) override { return !lock || open; }
    bool open = true;
};

// Half an hour an ad, two hours at most, the badge again at ten minutes left, two extra parts.
class ChestDropModifierModuleTests : public ::testing::Test {
protected:
    ChestDropModifierModuleTests() {
        // The body runs after boost has been built, so the module has to read these values when
        // asked, not copy them at construction.
        config.AddTime.SetSeconds(30 * 60);
        config.MinTime.SetSeconds(10 * 60);
        config.MaxTime.SetSeconds(2 * 3600);
        config.Lock = std::make_shared<ByCompletedWavesLock>();
        config.AdditionalPartsCount = 2;
    }

    void Later(double minutes) { clock.Now = clock.Now + engine::TimeSpan::FromMinutes(minutes); }

    // Members are built in this order and destroyed in reverse: the container that holds the state
    // record comes first and the module that uses everything comes last.
    std::unique_ptr<engine::Container> states = [] {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<ChestDropModifierModuleState>());
        return builder.Build();
    }();
    LazyState<ChestDropModifierModuleState> state{*states};
    ChestDropModifierModuleConfig config;
    SwitchLocks locks;
    meta_test_support::FakeTimeProvider clock;
    ChestDropModifierModule boost{state, config, locks, clock};
};

TEST_F(ChestDropModifierModuleTests, AdsAddTimeUpToTheCap) {
    int changes = 0;
    auto subscription = boost.OnStateChanged.Subscribe([&changes] { ++changes; });
    EXPECT_FALSE(boost.Active());
    // Four ads of 30 minutes add up to exactly the two-hour cap, and each raises the event once.
    for (int i = 0; i < 4; ++i) boost.Activate();
    EXPECT_EQ(boost.TimeLeft(), engine::TimeSpan::FromHours(2));
    EXPECT_EQ(changes, 4);
    EXPECT_FALSE(boost.CanWatchAd());
    Later(15);
    EXPECT_FALSE(boost.CanWatchAd()) << "1 h 45 min + 30 min is past the cap";
    // Activate does not refuse when CanWatchAd is false: 105 + 30 = 135 minutes is cut to 120.
    boost.Activate();
    EXPECT_EQ(boost.TimeLeft(), engine::TimeSpan::FromHours(2)) << "capped at exactly the maximum";
    // 120 - 40 leaves 80 minutes, and 80 + 30 = 110 fits under the cap, so an ad is allowed again.
    Later(40);
    EXPECT_TRUE(boost.CanWatchAd());
    boost.Activate();
    EXPECT_EQ(boost.TimeLeft(), engine::TimeSpan::FromMinutes(110));
    EXPECT_TRUE(boost.State().IsChanged());
}

TEST_F(ChestDropModifierModuleTests, TheBadgeShowsAtTheMinimumAndWhileOff) {
    EXPECT_TRUE(boost.ShowPoi());
    boost.Activate();
    EXPECT_FALSE(boost.ShowPoi());
    // 30 - 20 leaves exactly MinTime, so the limit itself already counts as low.
    Later(20);
    EXPECT_TRUE(boost.ShowPoi()) << "ten minutes left";
    locks.open = false;
    EXPECT_FALSE(boost.ShowPoi());
    EXPECT_FALSE(boost.CanWatchAd());
    EXPECT_TRUE(boost.Active()) << "the extra parts depend on the timer alone";
}

TEST_F(ChestDropModifierModuleTests, AnEndedBoostIsInactiveAtOnceAndTheTickClearsIt) {
    boost.Activate();
    boost.Tick();
    EXPECT_TRUE(boost.IsStarted());
    // Exactly at the end Active is already false, while IsStarted stays true because the stored
    // end remains until the next Tick.
    Later(30);
    EXPECT_FALSE(boost.Active());
    EXPECT_TRUE(boost.IsStarted());
    int changes = 0;
    auto subscription = boost.OnStateChanged.Subscribe([&changes] { ++changes; });
    boost.Tick();
    EXPECT_FALSE(boost.IsStarted());
    EXPECT_EQ(boost.State().DueTo, engine::DateTime());
    EXPECT_EQ(changes, 1);
    boost.Tick();
    EXPECT_EQ(changes, 1);
    boost.Activate();
    EXPECT_EQ(boost.TimeLeft(), engine::TimeSpan::FromMinutes(30)) << "a new boost starts from now";
}

TEST_F(ChestDropModifierModuleTests, ThePopUpIsOfferedOncePerRunWhileUnlockedAndOff) {
    EXPECT_TRUE(boost.ShouldShowPopUp());
    boost.Activate();
    EXPECT_FALSE(boost.ShouldShowPopUp());
    Later(31);
    EXPECT_TRUE(boost.ShouldShowPopUp());
    boost.SetPopUpShown();
    EXPECT_FALSE(boost.ShouldShowPopUp());
    // A second module over the same state stands for a new run: the shown mark lives in the
    // module, not in the saved record.
    ChestDropModifierModule nextRun{state, config, locks, clock};
    EXPECT_TRUE(nextRun.ShouldShowPopUp());
    locks.open = false;
    EXPECT_FALSE(nextRun.ShouldShowPopUp());
}

TEST_F(ChestDropModifierModuleTests, BrokenTimesFailNamingTableAndField) {
    EXPECT_NO_THROW(config.Validate());
    // Each row breaks one rule: an ad that adds nothing, then a cap of 1200 seconds that is
    // shorter than a single ad of 1800.
    const struct {
        std::int32_t add, max;
        const char* field;
    } cases[] = {{0, 600, "AddTime"}, {1800, 1200, "MaxTime"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        ChestDropModifierModuleConfig broken = config;
        broken.AddTime.SetSeconds(c.add);
        broken.MaxTime.SetSeconds(c.max);
        try {
            broken.Validate();
            ADD_FAILURE() << "accepted";
        } catch (const engine::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("ChestDropModifierModuleConfig"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

}  // namespace drop_boost_tests
}  // namespace game
