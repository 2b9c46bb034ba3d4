/*
 * Pins down the game clock: device UTC time before a sync, server time carried forward by the
 * monotonic clock after it, and the day, week, first-start and process-start values derived from
 * it. The fixture puts a settable clock under a headless engine and hands the engine's preferences
 * to the provider. A second group of tests gives stored texts in several cultures straight to
 * FirstStartTimeText.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "game/Core/App/Time/FirstStartTimeText.h"
#include "game/Core/App/Time/SystemTimer.h"
#include "game/Core/App/Time/TimeProvider.h"
#include "tests/game/Utils/Support/CultureScope.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/ScopedTimeZone.h"

namespace game::test {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// A settable clock under a headless engine with a fresh data folder.
class TimeProviderTests : public ::testing::Test {
protected:
    engine::Preferences& Prefs() { return world.Engine().GetPlatform().GetPreferences(); }

    // Member order matters: the clock is in place before the engine is made, and the provider
    // comes last because it takes the engine's preferences.
    engine::ManualClock clock{DateTime(2024, 3, 6, 12, 0, 0, DateTimeKind::Utc),
                              50 * TimeSpan::TicksPerSecond};
    testing_support::HeadlessWorld world;
    TimeProvider provider{Prefs()};
};

TEST_F(TimeProviderTests, BeforeSyncTheClockIsTheDevicesUtcTime) {
    EXPECT_FALSE(provider.Synced());
    EXPECT_EQ(provider.GetTime(), DateTime(2024, 3, 6, 12, 0, 0));
    EXPECT_EQ(provider.GetTime().Kind(), DateTimeKind::Utc);
    // Nothing is cached before a sync: a changed device date shows in the very next reading.
    clock.SetUtcNow(DateTime(2030, 1, 1, DateTimeKind::Utc));
    EXPECT_EQ(provider.GetTime(), DateTime(2030, 1, 1));
}

TEST_F(TimeProviderTests, AfterSyncTheClockFollowsServerTimeOnTheMonotonicClock) {
    // SyncTime pairs this earlier tick count with the server's time, so the 300 ms that pass
    // before the call are added on top: 08:00:00 becomes 08:00:00.300.
    const std::int64_t before = SystemTimer::GetTicks();
    clock.Advance(TimeSpan::FromMilliseconds(300));  // the answer's travel time is not corrected for
    provider.SyncTime(before, DateTime(2024, 5, 1, 8, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(provider.Synced());
    EXPECT_EQ(provider.GetTime(), DateTime(2024, 5, 1, 8, 0, 0, 300, DateTimeKind::Utc));

    // The device's date is changed: the game clock does not move.
    clock.SetUtcNow(DateTime(2020, 1, 1, DateTimeKind::Utc));
    EXPECT_EQ(provider.GetTime(), DateTime(2024, 5, 1, 8, 0, 0, 300, DateTimeKind::Utc));
    // The device sleeps for an hour: the monotonic clock, and the game clock, go on.
    clock.Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(provider.GetTime(), DateTime(2024, 5, 1, 9, 0, 0, 300, DateTimeKind::Utc));

    // A later sync replaces the offset.
    provider.SyncTime(SystemTimer::GetTicks(), DateTime(2024, 5, 2, DateTimeKind::Utc));
    // No time passes between the tick reading and the sync, so the result is the server's time
    // exactly.
    EXPECT_EQ(provider.GetTime(), DateTime(2024, 5, 2));
}

TEST_F(TimeProviderTests, SyncedTimeCarriesTheUtcMarkSoNoConversionShiftsIt) {
    // A zone away from UTC is needed: on a machine set to UTC, a time with the wrong mark would
    // convert to itself and go unnoticed.
    testing_support::ScopedTimeZone zone(testing_support::ScopedTimeZone::UsEastern);
    provider.SyncTime(SystemTimer::GetTicks(), DateTime(2024, 7, 1, 23, 30, 0, DateTimeKind::Utc));
    const DateTime now = provider.GetTime();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    // Taken as local time, 23:30 would convert to 03:30 on 2 July, as the zone is four hours
    // behind UTC in summer. The Utc kind keeps both hour and day.
    EXPECT_EQ(now.ToUniversalTime(), DateTime(2024, 7, 1, 23, 30, 0));
    EXPECT_EQ(provider.GetDay(), DateTime(2024, 7, 1));
    // A server answer in local time is taken in as the moment it names.
    provider.SyncTime(SystemTimer::GetTicks(), DateTime(2024, 7, 1, 19, 30, 0, DateTimeKind::Local));
    // 19:30 in the eastern summer plus four hours is 23:30 UTC.
    EXPECT_EQ(provider.GetTime(), DateTime(2024, 7, 1, 23, 30, 0));
}

TEST_F(TimeProviderTests, DaysStartAtMidnightUtcAndWeeksOnMonday) {
    // A moment for the device clock, with the day and the Monday expected from it.
    struct Case {
        DateTime now;
        DateTime day;
        DateTime weekStart;
    };
    // In the last case 1 January 2025 is a Wednesday, so its week began two days earlier, on
    // Monday 30 December 2024.
    const std::vector<Case> cases = {
        // Sunday 23:59:59.9: still Sunday, in the week that began six days before.
        {DateTime(2024, 3, 10, 23, 59, 59, 900), DateTime(2024, 3, 10), DateTime(2024, 3, 4)},
        // 0.1 s later both are the new Monday.
        {DateTime(2024, 3, 11), DateTime(2024, 3, 11), DateTime(2024, 3, 11)},
        {DateTime(2024, 3, 11, 0, 0, 0, 1), DateTime(2024, 3, 11), DateTime(2024, 3, 11)},
        {DateTime(2024, 3, 13, 18, 0, 0), DateTime(2024, 3, 13), DateTime(2024, 3, 11)},
        {DateTime(2024, 3, 16, 12, 0, 0), DateTime(2024, 3, 16), DateTime(2024, 3, 11)},
        // Across a month and a year.
        {DateTime(2025, 1, 1, 9, 0, 0), DateTime(2025, 1, 1), DateTime(2024, 12, 30)},
    };
    for (const Case& c : cases) {
        // The cases carry no kind, so they are marked as UTC here. The provider is not synced in
        // this test and therefore reads this clock directly.
        clock.SetUtcNow(DateTime::SpecifyKind(c.now, DateTimeKind::Utc));
        EXPECT_EQ(provider.GetDay(), c.day) << c.now.ToString("o");
        EXPECT_EQ(provider.GetWeekStart(), c.weekStart) << c.now.ToString("o");
        // Holds the rule itself, apart from the dates written in the table.
        EXPECT_EQ(provider.GetWeekStart().DayOfWeek(), engine::DayOfWeek::Monday);
    }
}

TEST_F(TimeProviderTests, TheFirstStartIsRecordedOnceInIsoFormAndFlushed) {
    // The 789 ms are there to be dropped: the first call must return the same whole seconds that a
    // later read of the stored text gives.
    clock.SetUtcNow(DateTime(2024, 3, 6, 12, 34, 56, 789, DateTimeKind::Utc));
    const DateTime first = provider.GetFirstStartGameTime();
    EXPECT_EQ(first, DateTime(2024, 3, 6, 12, 34, 56));
    EXPECT_EQ(first.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Prefs().GetString(ITimeProvider::FirstStartTimeKey), "2024-03-06T12:34:56Z");
    // Flushed at once: a new store over the same file sees it.
    engine::Preferences reread(Prefs().FilePath());
    EXPECT_EQ(reread.GetString(ITimeProvider::FirstStartTimeKey), "2024-03-06T12:34:56Z");

    // A later launch (a new clock over the same store) keeps the first start.
    clock.Advance(TimeSpan::FromDays(3));
    // The clock now stands at 9 March. The new provider has nothing in memory, so 6 March can come
    // only from the store.
    EXPECT_EQ(TimeProvider(Prefs()).GetFirstStartGameTime(), DateTime(2024, 3, 6, 12, 34, 56));
}

TEST_F(TimeProviderTests, FirstStartTextsOfEarlierBuildsAreStillRead) {
    // Written by an earlier build in the device culture's general form, day first.
    CultureScope culture("en-GB");
    // The result tells which order was used: day first this is 5 March, month first it would be 3
    // May.
    Prefs().SetString(ITimeProvider::FirstStartTimeKey, "05/03/2023 17:04:09");
    const DateTime first = provider.GetFirstStartGameTime();
    EXPECT_EQ(first, DateTime(2023, 3, 5, 17, 4, 9));
    EXPECT_EQ(first.Kind(), DateTimeKind::Utc);
    // The stored text is kept as it was.
    EXPECT_EQ(Prefs().GetString(ITimeProvider::FirstStartTimeKey), "05/03/2023 17:04:09");
}

TEST_F(TimeProviderTests, AnUnreadableFirstStartCountsFromNowWithAWarningAndIsKept) {
    Prefs().SetString(ITimeProvider::FirstStartTimeKey, "not a date");
    LogCapture log;
    const DateTime first = provider.GetFirstStartGameTime();
    // The fallback is the clock's current time, still the one set by the fixture.
    EXPECT_EQ(first, DateTime(2024, 3, 6, 12, 0, 0));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    // Read once per process: no second warning.
    provider.GetFirstStartGameTime();
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_EQ(Prefs().GetString(ITimeProvider::FirstStartTimeKey), "not a date");
}

TEST_F(TimeProviderTests, StartLogsTheFirstStartTime) {
    LogCapture log;
    // Start reads the first start time, and on an empty store that read also records it, hence the
    // key checked at the end.
    provider.Start();
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries().back().message, "First time start 03/06/2024 12:00:00");
    EXPECT_TRUE(Prefs().HasKey(ITimeProvider::FirstStartTimeKey));
}

TEST_F(TimeProviderTests, TheStartOfTheProcessIsTheClockLessTheUnscaledTime) {
    world.Frames(60);
    const double elapsed = world.Loop().Time().unscaledTime;
    // Without elapsed time the start would equal the current time and the comparison below would
    // prove nothing.
    ASSERT_GT(elapsed, 0.9);
    // Half a tick is added before the cast, which cuts off decimals, so the seconds are rounded to
    // the nearest tick. The provider must agree to the tick.
    EXPECT_EQ(
        provider.GetStartGameTime(),
        provider.GetTime().AddTicks(-static_cast<std::int64_t>(elapsed * TimeSpan::TicksPerSecond + 0.5)));
}

TEST(FirstStartTimeTextTests, ReadsIsoAndCultureFormsAsUtc) {
    // Fixes the ambient culture, so the machine's own locale cannot influence the cases; each one
    // passes its culture as an argument.
    CultureScope invariant("");
    struct Case {
        const char* text;
        const char* culture;
        DateTime expected;
    };
    // The ISO forms may have spaces around them, a space for the T, or no Z, and still count as
    // UTC. 12:04:09 AM is hour 0, not 12. The other forms follow their culture: 05/03/2023 is day
    // first in en-GB, while 3/5/2023 is month first in en-US, and both give 5 March.
    const std::vector<Case> cases = {
        {"2024-03-05T17:04:09Z", "", DateTime(2024, 3, 5, 17, 4, 9)},
        {"2024-03-05T17:04:09", "de-DE", DateTime(2024, 3, 5, 17, 4, 9)},
        {"  2024-03-05 17:04:09Z ", "", DateTime(2024, 3, 5, 17, 4, 9)},
        {"3/5/2023 5:04:09 PM", "en-US", DateTime(2023, 3, 5, 17, 4, 9)},
        {"3/5/2023 12:04:09 AM", "en-US", DateTime(2023, 3, 5, 0, 4, 9)},
        {"05.03.2023 17:04:09", "de-DE", DateTime(2023, 3, 5, 17, 4, 9)},
        {"05/03/2023 17:04:09", "en-GB", DateTime(2023, 3, 5, 17, 4, 9)},
        {"05.03.2023 17:04:09", "ru-RU", DateTime(2023, 3, 5, 17, 4, 9)},
        {"2023/03/05 17:04:09", "ja-JP", DateTime(2023, 3, 5, 17, 4, 9)},
        {"03/05/2023 17:04:09", "", DateTime(2023, 3, 5, 17, 4, 9)},
    };
    for (const Case& c : cases) {
        auto parsed = FirstStartTimeText::Parse(c.text, c.culture);
        // An ASSERT, because the lines below dereference the optional.
        ASSERT_TRUE(parsed.has_value()) << c.text << " in " << c.culture;
        EXPECT_EQ(*parsed, c.expected) << c.text << " in " << c.culture;
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc) << c.text;
    }
}

TEST(FirstStartTimeTextTests, RefusesTextsThatNameNoTime) {
    // Among these are a plain word, 31 in the place of the month, month 13 in ISO form and a text
    // with seven parts.
    for (const char* text :
         {"", "yesterday", "31/31/2023 10:00:00", "2024-13-01T00:00:00Z", "1/2/3/4/5/6/7"}) {
        EXPECT_FALSE(FirstStartTimeText::Parse(text, "en-US").has_value()) << text;
    }
}

TEST(FirstStartTimeTextTests, WritesWholeSecondsWithTheUtcMark) {
    // The 999 ms are cut, not rounded: rounding up would give midnight on 1 January 2025.
    EXPECT_EQ(FirstStartTimeText::Format(DateTime(2024, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc)),
              "2024-12-31T23:59:59Z");
}

}  // namespace game::test
