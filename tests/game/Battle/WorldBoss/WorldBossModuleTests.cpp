/*
 * Exercises the world boss module through a fixture that owns its schedule config, clock, lock
 * answer and damage broker, so a test can set the day and the lock and read back what the module
 * reports, stores or publishes. Tests change the config and the clock after the module is built,
 * and the module has to pick the new values up on its next call. Battle damage flows from
 * ProcessDealtDamage into the stored best and out through the broker, while Reset clears a best
 * whose run is over. Further tests cover config validation, the damage table, the shipped root
 * container and the pinned saved record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/MessageBroker.h"
#include "game/Battle/WorldBoss/Data/WorldBossModeConfig.h"
#include "game/Battle/WorldBoss/WorldBossModule.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Locks/EventLocks.h"
#include "game/Progress/ChallengeModes/ChallengeModesModule.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Core/App/Meta/Support/PinnedRecordsTest.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace game {
namespace {

using engine::DateTime;
using engine::DayOfWeek;
using engine::TimeSpan;

// Returns whatever `now` holds, so a test moves through the calendar by plain assignment; SyncTime
// leaves `now` untouched.
class BossClock final : public ITimeProvider {
public:
    DateTime GetTime() const override { return now; }
    DateTime GetFirstStartGameTime() const override { return now; }
    bool Synced() const override { return true; }
    void SyncTime(std::int64_t, DateTime) override {}
    DateTime now;
};

// Gives the same answer whichever lock is passed and counts the questions, which lets a test prove
// that the lock was consulted even where the result does not depend on the answer.
class SwitchableLocks final : public ILocksResolver {
public:
    bool IsUnlocked(const Lock*) override {
        ++asked;
        return open;
    }
    bool open = true;
    int asked = 0;
};

// Builds a UTC time in 2024. Leaving out the hour gives midnight, the moment at which runs start
// and end in the schedule test.
DateTime At(int month, int day, int hour = 0) {
    return DateTime(2024, month, day, hour, 0, 0, engine::DateTimeKind::Utc);
}

// 2024-05-08 is a Wednesday; 05-11 a Saturday, 05-12 a Sunday, 05-13 a Monday.
class WorldBossModuleTests : public ::testing::Test {
protected:
    // The body runs after the module member is constructed, so the ticket set here reaches the
    // module only because it works on the fixture's own config object. The subscription copies
    // each damage into `published` in order of arrival.
    WorldBossModuleTests() {
        config._levelMode = LevelMode::WorldBoss;
        config._ticket =
            &context.Root().Resolve<IDefinitionsProvider>().Get<GameResourceBase>("TicketWorldBoss_Res");
        received =
            damages.Subscribe([this](const WorldBossDamageProcessed& m) { published.push_back(m.Damage); });
    }

    // Replaces the whole weekday list; an empty list is accepted and means that no day is open.
    void OpenOn(std::vector<DayOfWeek> days) { config.ActivationLock.Days = std::move(days); }

    // Declaration order matters from here on: members are constructed top to bottom, so the
    // context precedes the wallet, the container precedes the lazy state, and the module comes
    // last because it is given the members above it.
    root_test_support::MetaRootContext context;
    GameResourcesModule& wallet = context.Root().Resolve<GameResourcesModule>();
    // A separate container with nothing but one fresh state record, so the lazy state below draws
    // on this one and not on the root's container.
    std::unique_ptr<engine::Container> states = [] {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<WorldBossState>());
        return builder.Build();
    }();
    LazyState<WorldBossState> state{*states};
    WorldBossModeConfig config;
    BossClock clock;
    SwitchableLocks locks;
    engine::MessageBroker<WorldBossDamageProcessed> damages;
    engine::Subscription received;
    std::vector<float> published;
    WorldBossModule module{state, config, clock, locks, wallet, damages};
};

// One module instance serves all the cases, so its answers have to follow the current config and
// clock; a schedule remembered from an earlier case would fail the next one.
TEST_F(WorldBossModuleTests, TheScheduleFollowsTheRunOfOpenDays) {
    const std::vector<DayOfWeek> weekend{DayOfWeek::Saturday, DayOfWeek::Sunday};
    const std::vector<DayOfWeek> all{DayOfWeek::Sunday,    DayOfWeek::Monday,   DayOfWeek::Tuesday,
                                     DayOfWeek::Wednesday, DayOfWeek::Thursday, DayOfWeek::Friday,
                                     DayOfWeek::Saturday};
    // In an active row `start` and `end` bound the run, `nextStart` is the zero date and `until`
    // counts to the end. In an inactive row `start` is the zero date, `end` is today's midnight
    // and `until` counts to `nextStart`: from Wednesday 8 May 09:00 to Saturday 11 May 00:00 is 3
    // * 24 - 9 = 63 hours.
    struct Case {
        const char* name;
        std::vector<DayOfWeek> days;
        DateTime now;
        bool active;
        int daysSince;
        DateTime start, end, nextStart;
        TimeSpan until;
    };
    // The search for a run is bounded by a week. With all weekdays open, 8 May yields 6 days since
    // the start, a start on 2 May (8 - 6) and an end on 15 May (8 + 7). With none open, the next
    // start also lands seven days ahead, so both rows expect 7 * 24 - 9 = 159 hours.
    const Case cases[] = {
        {"first open day", weekend, At(5, 11, 14), true, 0, At(5, 11), At(5, 13), DateTime{},
         TimeSpan::FromHours(34)},
        {"second open day", weekend, At(5, 12, 10), true, 1, At(5, 11), At(5, 13), DateTime{},
         TimeSpan::FromHours(14)},
        {"closed day", weekend, At(5, 8, 9), false, 0, DateTime{}, At(5, 8), At(5, 11),
         TimeSpan::FromHours(63)},
        {"listed unordered with repeats",
         {DayOfWeek::Sunday, DayOfWeek::Saturday, DayOfWeek::Sunday},
         At(5, 12, 10),
         true,
         1,
         At(5, 11),
         At(5, 13),
         DateTime{},
         TimeSpan::FromHours(14)},
        {"every day open", all, At(5, 8, 9), true, 6, At(5, 2), At(5, 15), DateTime{},
         TimeSpan::FromHours(7 * 24 - 9)},
        {"no day open",
         {},
         At(5, 8, 9),
         false,
         0,
         DateTime{},
         At(5, 8),
         At(5, 15),
         TimeSpan::FromHours(7 * 24 - 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenOn(c.days);
        clock.now = c.now;
        EXPECT_EQ(module.IsActive(), c.active);
        EXPECT_EQ(module.GetDaysSinceStart(), c.daysSince);
        EXPECT_EQ(module.GetStartTime(), c.start);
        EXPECT_EQ(module.GetEndTime(), c.end);
        EXPECT_EQ(module.GetNextStartDate(), c.nextStart);
        EXPECT_EQ(module.GetTimeUntilEndOrStart(), c.until);
    }
}

TEST_F(WorldBossModuleTests, AClosedLockKeepsAnOpenDayInactiveUnlessIgnored) {
    OpenOn({DayOfWeek::Wednesday});
    clock.now = At(5, 8, 9);
    locks.open = false;
    EXPECT_FALSE(module.EventActive(false));
    EXPECT_TRUE(module.EventActive(true));
    // One question for each of the two calls above. The count is read before the schedule queries
    // below, so they cannot influence it.
    EXPECT_EQ(locks.asked, 2) << "the lock is evaluated also when ignored";
    // Today is never the next start, even though its weekday is open.
    EXPECT_EQ(module.GetNextStartDate(), At(5, 15));
    // Wednesday alone is a run of one day, so the result is the given time plus one day, unlike
    // GetEndTime, which the schedule test expects at midnight.
    EXPECT_EQ(module.GetEndDateFromDate(At(5, 8, 9)), At(5, 9, 9)) << "the time of day is kept";
    EXPECT_EQ(module.GetEndDateFromDate(At(5, 9)), DateTime{}) << "a closed weekday has no run";
}

TEST_F(WorldBossModuleTests, EachBattleIsAnnouncedWithItsOwnDamageAndTheBestIsKept) {
    OpenOn({DayOfWeek::Wednesday});
    clock.now = At(5, 8, 9);
    module.ProcessDealtDamage(100);
    // Moving the clock on an hour makes a wrongly renewed date visible: the second 100 only equals
    // the best from 09:00, so the stored date must not become 10:00.
    clock.now = At(5, 8, 10);
    module.ProcessDealtDamage(60);
    module.ProcessDealtDamage(100);
    EXPECT_EQ(published, (std::vector<float>{100, 60, 100}));
    EXPECT_EQ(module.GetMaxDamage(), 100);
    EXPECT_EQ(module.State().MaxDamageDate, At(5, 8, 9)) << "an equal damage is no new best";

    // A battle that ends outside the event is dropped.
    locks.open = false;
    // The weekday is still open, so it is the closed lock alone that drops the 500: neither the
    // broker nor the stored best sees it.
    module.ProcessDealtDamage(500);
    EXPECT_EQ(published.size(), 3u);
    EXPECT_EQ(module.GetMaxDamage(), 100);

    // A sweep announces the best again, whatever the event's state.
    module.AutoAddMaxDamage();
    EXPECT_EQ(published.back(), 100);
}

TEST_F(WorldBossModuleTests, TheBestLivesThroughItsRunAndIsClearedByTheFirstResetAfterIt) {
    OpenOn({DayOfWeek::Saturday, DayOfWeek::Sunday});
    int resets = 0;
    auto onReset = module.OnReset([&resets] { ++resets; });

    // A new record: its zero date's run ended long ago.
    clock.now = At(5, 11, 0);
    module.Reset();
    // The handler fires although no damage was stored, and the record keeps its zero date.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(module.State().MaxDamageDate, DateTime{}) << "nothing to clear";

    // This dates the best inside the run from 11 May to 13 May 00:00. The reset at Sunday's
    // midnight comes before that end, so it leaves the best alone and does not call the handler.
    clock.now = At(5, 11, 14);
    module.ProcessDealtDamage(250);
    clock.now = At(5, 12, 0);
    module.Reset();
    EXPECT_EQ(resets, 1) << "Sunday belongs to Saturday's run";
    EXPECT_EQ(module.GetMaxDamage(), 250);

    // The end of a run is exclusive: at exactly 13 May 00:00 the run counts as over, so the damage
    // is cleared and the record takes the time of the reset as its date.
    clock.now = At(5, 13, 0);
    module.Reset();
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(module.GetMaxDamage(), 0);
    EXPECT_EQ(module.State().MaxDamageDate, At(5, 13));

    // Once the subscription is disposed, the counter stays at 2 whatever the next Reset does.
    onReset.Dispose();
    module.Reset();
    EXPECT_EQ(resets, 2);
}

TEST_F(WorldBossModuleTests, AFoughtBattleSpendsOneTicketWhenThereIsOne) {
    const GameResourceBase& ticket = *config.Ticket();
    // Emptying the wallet first makes the count independent of what the context starts with: 0 + 2
    // - 1 = 1. The second half spends from an empty wallet, which must stay at 0 and not drop to
    // -1.
    wallet.Reset(ticket, "test");
    wallet.Add(ticket, 2, Grade::Common, "test", false);
    module.SpendModeCurrency();
    EXPECT_EQ(wallet.Count(ticket.Id()), 1);
    wallet.Reset(ticket, "test");
    module.SpendModeCurrency();
    EXPECT_EQ(wallet.Count(ticket.Id()), 0);
}

TEST_F(WorldBossModuleTests, ThePreviewListsTheResourceRewardsAndLogsPartRewards) {
    const GameResourceBase& coins = *config.Ticket();
    // The part reward sits between two resource rewards to show that it is skipped without ending
    // the listing: 300, part, 5 gives a preview of 300 and 5.
    config.Rewards.emplace_back(coins, 300);
    RewardWrapper part;
    part.Type = RewardContentsType::Part;
    config.Rewards.push_back(part);
    config.Rewards.emplace_back(coins, 5);
    test::LogCapture log;
    const std::vector<ResourceRewardData> preview = module.GetResourceRewardsData();
    std::vector<std::string> errors;
    // Keeps error entries only, so that other log messages do not disturb the exact comparison
    // below.
    for (const auto& entry : log.Entries())
        if (entry.type == engine::LogType::Error) errors.push_back(entry.message);
    ASSERT_EQ(preview.size(), 2u);
    EXPECT_EQ(preview[0].resCount, 300);
    EXPECT_EQ(preview[1].resCount, 5);
    EXPECT_EQ(errors, std::vector<std::string>{"World Boss has part rewards but can't display them"});
    EXPECT_EQ(module.GetFullRewardsData().size(), 3u) << "a sweep grants every entry";
}

TEST_F(WorldBossModuleTests, ABrokenConfigurationNamesItsField) {
    // Builds a new valid config on each call, so a case breaks one field only and inherits nothing
    // from the case before it.
    auto valid = [this] {
        WorldBossModeConfig c;
        c._levelMode = LevelMode::WorldBoss;
        c._ticket = config._ticket;
        c.BattleDuration = 60;
        c.BossDamageProgression = {{20, 1}, {50, 3}};
        return c;
    };
    EXPECT_NO_THROW(valid().Validate());
    struct Case {
        const char* field;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*breakIt)(WorldBossModeConfig&);
    };
    const Case cases[] = {
        {"BossDamageProgression is empty", [](WorldBossModeConfig& c) { c.BossDamageProgression.clear(); }},
        {"BossDamageProgression is not sorted",
         [](WorldBossModeConfig& c) {
             c.BossDamageProgression = {{50, 3}, {20, 1}};
         }},
        {"ActivationLock.Days holds 7",
         [](WorldBossModeConfig& c) { c.ActivationLock.Days = {static_cast<DayOfWeek>(7)}; }},
        {"BattleDuration", [](WorldBossModeConfig& c) { c.BattleDuration = 0; }},
        {"Ticket is empty", [](WorldBossModeConfig& c) { c._ticket = {}; }},
        {"TicketLimit is negative", [](WorldBossModeConfig& c) { c._ticketLimit = -1; }},
    };
    for (const Case& c : cases) {
        WorldBossModeConfig broken = valid();
        c.breakIt(broken);
        // If Validate returns, ADD_FAILURE records the field and the loop goes on to the next
        // case. An exception of an unrelated type is not caught here and fails the test.
        try {
            broken.Validate();
            ADD_FAILURE() << c.field << ": accepted";
        } catch (const engine::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("WorldBossModeConfig"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

TEST_F(WorldBossModuleTests, TheDamageRowIsTheFirstThatCoversTheWavesElseTheLast) {
    config.BossDamageProgression = {{20, 1}, {50, 3}, {100, 6}};
    // The first number of a row is the highest wave it covers, inclusive. Wave 35 passes over 20
    // and stops at 50, giving 3; wave 20 still belongs to the first row; wave 150 exceeds 100 and
    // falls back to the last row.
    EXPECT_EQ(config.DamageRowFor(35).Damage, 3);
    EXPECT_EQ(config.DamageRowFor(20).Damage, 1);
    EXPECT_EQ(config.DamageRowFor(150).Damage, 6);
    config.BossDamageProgression = {{1, 2}};
    EXPECT_EQ(config.DamageRowFor(0).Damage, 2);
    EXPECT_EQ(config.DamageRowFor(900).Damage, 2);
    // An empty table has no last row to fall back to, so the lookup throws.
    config.BossDamageProgression.clear();
    EXPECT_THROW(config.DamageRowFor(1), engine::InvalidOperationException);
}

// The shipped game: the module at the root behind the challenge modes and the activity lock.
TEST(WorldBossShippedTests, TheRootServesTheModuleToTheModesAndTheActivityLock) {
    root_test_support::MetaRootContext context;
    auto& module = context.Root().Resolve<WorldBossModule>();
    auto& modes = context.Root().Resolve<ChallengeModesModule>();
    const IBaseChallengeConfig* config = modes.GetConfig(LevelMode::WorldBoss);
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->Ticket(), nullptr);
    // With all seven weekdays open, the activity check below does not depend on the date the
    // context's clock shows.
    EXPECT_EQ(module.GetActiveDaysCount(), 7);
    EXPECT_TRUE(module.IsActive()) << "every weekday is open in the shipped content";
    EXPECT_TRUE(modes.CanEnterChallenge(*config));
    ByWorldBossActiveLock lock;
    EXPECT_TRUE(context.Root().Resolve<LocksResolver>().IsUnlocked(&lock));
}

class PinnedWorldBossRecordTests : public meta_test_support::PinnedRecordsTest {};

TEST_F(PinnedWorldBossRecordTests, TheBestDamageAndItsDate) {
    // Both fields are moved away from their defaults, and 12345.5 is exactly representable as a
    // float, so rounding plays no part in the comparison.
    WorldBossState state;
    state.MaxDamage = 12345.5f;
    state.MaxDamageDate = DateTime(2024, 5, 11, 14, 30, 0, engine::DateTimeKind::Utc);
    ExpectPinned(state);
}

}  // namespace
}  // namespace game
