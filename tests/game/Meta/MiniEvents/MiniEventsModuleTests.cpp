/*
 * Checks the life of mini events: which one is current, when its run ends and what is kept of it.
 * The tests set the clock, open locks and call InitEvent, which compares the saved state with the
 * configured events, ends a finished run, starts the next and publishes the change. Moving the
 * clock alone changes nothing in the state until InitEvent is called again. The module and the
 * tests share that state, so tests can prepare it before building a module, or build a second
 * module over it as after a restart of the game.
 */
#include "game/Meta/MiniEvents/MiniEventsModule.h"

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/TimeSpan.h"
#include "tests/game/Meta/MiniEvents/MiniEventsTestSupport.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace game {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

DateTime At(int year, int month, int day, int hour = 12) {
    return DateTime(year, month, day, hour, 0, 0, DateTimeKind::Utc);
}

// 2024-05-06 is a Monday.
class MiniEventsModuleTests : public ::testing::Test, public mini_events_test::MiniEventsFixture {
protected:
    // Monday at noon, as At uses 12:00 unless told otherwise.
    MiniEventsModuleTests() { scope.Clock().Now = At(2024, 5, 6); }
    void Now(DateTime time) { scope.Clock().Now = time; }
    std::vector<MiniEventChangedEvent>& Changed() { return scope.Published<MiniEventChangedEvent>(); }
};

TEST_F(MiniEventsModuleTests, TheFirstEventStartsSilentlyWhenItsLockOpensAndEndsExactlyAfterItsDuration) {
    MiniEventConfig& first = Event("first", DayOfWeekFlag::NotSpecified, 1, {Task(kills, {10})});
    MiniEventConfig& weekday = Event("weekday", static_cast<DayOfWeekFlag>(127), 1, {Task(more, {5})});
    auto module = Module();
    auto& changed = Changed();
    module->InitEvent();
    EXPECT_FALSE(module->HasRunningEvent()) << "both locks are closed";
    EXPECT_EQ(module->TimeLeft(), TimeSpan());

    Open(first);
    Open(weekday);
    module->InitEvent();
    ASSERT_EQ(module->CurrentEvent(), &first) << "the first event is tested first";
    EXPECT_TRUE(changed.empty()) << "the first start publishes nothing";
    EXPECT_TRUE(State().FirstEventTriggered);
    EXPECT_EQ(State().ActiveEventId, "first");
    EXPECT_EQ(State().FirstEventStartDate, At(2024, 5, 6));
    EXPECT_FALSE(State().ResultEventId.has_value());
    EXPECT_EQ(module->TimeLeft(), TimeSpan::FromDays(1));
    EXPECT_EQ(module->TasksController().Tasks().size(), 1u);

    // The run began on the 6th at noon and lasts one day, so this is its final second.
    Now(At(2024, 5, 7) - TimeSpan::FromSeconds(1));
    module->InitEvent();
    EXPECT_EQ(module->CurrentEvent(), &first);
    Now(At(2024, 5, 7));
    EXPECT_EQ(module->TimeUntilEventEnds(first), TimeSpan()) << "exactly 0 s left";
    module->InitEvent();
    ASSERT_EQ(module->CurrentEvent(), &weekday) << "0 s left counts as ended";
    EXPECT_EQ(State().ResultEventId, "first");
    // The start of the first event was silent, so the switch to the weekday event is the first one
    // published.
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].NewMiniEvent, &weekday);

    Now(At(2024, 6, 1));
    module->InitEvent();
    EXPECT_EQ(module->CurrentEvent(), &weekday) << "the first event never comes back";
}

struct EndCase {
    std::int32_t days;
    DateTime seenOn;
    DateTime end;
};

TEST_F(MiniEventsModuleTests, AWeekdayRunEndsAtMidnightAfterItsLastDay) {
    const EndCase cases[] = {
        {31, At(2024, 5, 8), At(2024, 5, 11, 0)},    // Monday to Friday on a Wednesday: Saturday
        {96, At(2024, 5, 11), At(2024, 5, 13, 0)},   // Saturday and Sunday on the Saturday: Monday
        {97, At(2024, 5, 11), At(2024, 5, 14, 0)},   // Saturday to Monday on the Saturday: Tuesday
        {97, At(2024, 5, 12), At(2024, 5, 14, 0)},   // ... on the Sunday
        {97, At(2024, 5, 13), At(2024, 5, 14, 0)},   // ... on the Monday
        {127, At(2024, 5, 8), At(2024, 5, 13, 0)},   // every day on a Wednesday: the next Monday
        {127, At(2024, 5, 12), At(2024, 5, 13, 0)},  // every day on a Sunday
        {127, At(2024, 5, 13), At(2024, 5, 20, 0)},  // every day on a Monday: a week later
    };
    Event("first", DayOfWeekFlag::NotSpecified, 1, {});
    MiniEventConfig& weekday = Event("weekday", DayOfWeekFlag::Monday, 1, {});
    auto module = Module();
    for (const EndCase& c : cases) {
        // The module sees the same config object, so new days can be set here without building it
        // again.
        weekday.DaysOfWeek = static_cast<DayOfWeekFlag>(c.days);
        Now(c.seenOn);
        // With false the end is worked out from the clock, with true from the saved StartDate. For
        // 97 seen on Saturday the 11th, the last day is Monday the 13th, so the run ends as the
        // 14th begins.
        EXPECT_EQ(module->EventEndDate(weekday, false), c.end) << c.days << " seen on day " << c.seenOn.Day();
        State().StartDate = c.seenOn;
        EXPECT_EQ(module->EventEndDate(weekday, true), c.end) << "from the start date";
    }
}

TEST_F(MiniEventsModuleTests, TheNextWeekStartIsTheNextMondayAtTheSameTime) {
    EXPECT_EQ(MiniEventsModule::GetNextWeekStart(At(2024, 5, 8, 15)), At(2024, 5, 13, 15));
    EXPECT_EQ(MiniEventsModule::GetNextWeekStart(At(2024, 5, 12, 9)), At(2024, 5, 13, 9));
    // From a Monday the result is a full seven days later and never the same day.
    EXPECT_EQ(MiniEventsModule::GetNextWeekStart(At(2024, 5, 6, 1)), At(2024, 5, 13, 1));
}

TEST_F(MiniEventsModuleTests, OfTwoWeekdayEventsOfTodayTheOneListedFirstIsCurrent) {
    MiniEventConfig& first = Event("first", DayOfWeekFlag::NotSpecified, 1, {});
    MiniEventConfig& a = Event("a", static_cast<DayOfWeekFlag>(31), 1, {});
    MiniEventConfig& b = Event("b", static_cast<DayOfWeekFlag>(127), 1, {});
    // Only these two are opened. The first event stays locked, because it would otherwise be
    // chosen before both.
    Open(a);
    Open(b);
    auto module = Module();
    module->InitEvent();
    EXPECT_EQ(module->CurrentEvent(), &a);
    EXPECT_FALSE(module->EventActive(first)) << "locked";
    // A Saturday, which 31 (Monday to Friday) leaves out while 127 holds it.
    Now(At(2024, 5, 11));
    module->InitEvent();
    EXPECT_EQ(module->CurrentEvent(), &b) << "a does not run on Saturdays";
    EXPECT_EQ(State().ResultEventId, "a");
}

TEST_F(MiniEventsModuleTests, ARunEndingOnADayWithoutEventKeepsItsUnclaimedStepsAndTheNextRunHasNoPrevious) {
    Event("first", DayOfWeekFlag::NotSpecified, 1, {});
    MiniEventConfig& workdays = Event("workdays", static_cast<DayOfWeekFlag>(31), 1, {Task(kills, {10, 20})});
    Open(workdays);
    auto module = Module();
    auto& changed = Changed();
    module->InitEvent();
    const ProgressiveTask& task = *module->TasksController().Tasks().at(0);
    // Both steps get 15 against targets of 10 and 20, so step 0 is reached and step 1 is not. That
    // is why only index 0 is kept as unclaimed below.
    module->TasksController().Write(task, 0, 15);
    module->TasksController().Write(task, 1, 15);
    // Friday at noon is still inside the run, which ends at midnight as Saturday begins.
    Now(At(2024, 5, 10));
    module->InitEvent();
    EXPECT_EQ(module->CurrentEvent(), &workdays) << "still Friday";

    Now(At(2024, 5, 11));
    module->InitEvent();
    EXPECT_FALSE(module->HasRunningEvent());
    EXPECT_FALSE(State().ActiveEventId.has_value());
    // The finished event remains the result although no event is active, so its unclaimed steps
    // can still be matched to it.
    EXPECT_EQ(State().ResultEventId, "workdays");
    EXPECT_EQ(State().PreviousEventUnclaimedTasks.at("kills"), (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(State().Progress.empty());
    EXPECT_TRUE(module->TasksController().Tasks().empty());
    EXPECT_EQ(module->TasksController().ActiveTaskCount(), 0u);
    EXPECT_EQ(module->PreviousEvent(), &workdays);

    Now(At(2024, 5, 13));
    module->InitEvent();
    EXPECT_EQ(module->CurrentEvent(), &workdays);
    EXPECT_FALSE(State().ResultEventId.has_value()) << "the day without an event came between";
    // The running event changed three times here: a start, an end and a new start. Only two of
    // these were published.
    EXPECT_EQ(changed.size(), 2u);
}

TEST_F(MiniEventsModuleTests, ARunThatEndedWhileTheGameWasClosedRestartsAsANewRunOfTheSameEvent) {
    Event("first", DayOfWeekFlag::NotSpecified, 1, {});
    MiniEventConfig& workdays = Event("workdays", static_cast<DayOfWeekFlag>(31), 1, {Task(kills, {10})});
    Open(workdays);
    auto module = Module();
    module->InitEvent();
    // Reaches the target of 10 without claiming it, so the step must turn up among the unclaimed
    // ones after the restart.
    module->TasksController().Write(*module->TasksController().Tasks().at(0), 0, 10);
    const auto published = Changed().size();

    Now(At(2024, 5, 14));  // the Tuesday of the next week
    // A second module over the same state plays the part of a new game session; the run it finds
    // saved ended on the 11th at midnight.
    auto restarted = Module();
    restarted->InitEvent();
    EXPECT_EQ(restarted->CurrentEvent(), &workdays);
    EXPECT_EQ(State().ResultEventId, "workdays");
    EXPECT_EQ(State().StartDate, At(2024, 5, 14));
    EXPECT_EQ(State().PreviousEventUnclaimedTasks.at("kills"), (std::vector<std::int32_t>{0}));
    // The new run of the same event begins at 0, although the old progress belonged to the same
    // task.
    EXPECT_EQ(restarted->TasksController().Read(*restarted->TasksController().Tasks().at(0), 0), 0);
    // A new run is announced even though the event itself is the same as before.
    EXPECT_EQ(Changed().size(), published + 1);
}

TEST_F(MiniEventsModuleTests, InitEventTwiceOnTheSameDayOnlyMarksTheRecordAndNotifies) {
    Event("first", DayOfWeekFlag::NotSpecified, 1, {});
    MiniEventConfig& workdays = Event("workdays", static_cast<DayOfWeekFlag>(31), 2, {Task(kills, {10, 20})});
    Open(workdays);
    auto module = Module();
    int notified = 0;
    // Counts a different signal from Changed: this one fires on each InitEvent call here, while
    // MiniEventChangedEvent is published only when the run changes.
    auto subscription = module->EventStateChanged.Subscribe([&] { ++notified; });
    module->InitEvent();
    module->TasksController().Write(*module->TasksController().Tasks().at(0), 0, 7);
    const auto start = State().StartDate;
    const auto trackers = module->TasksController().ActiveTaskCount();
    const auto published = Changed().size();
    // Clears the change mark, so that the check after the second InitEvent can only see a mark set
    // by that call.
    State().AcceptChanges();
    Now(At(2024, 5, 6, 20));
    module->InitEvent();
    EXPECT_TRUE(State().IsChanged());
    EXPECT_EQ(notified, 2);
    EXPECT_EQ(State().StartDate, start);
    EXPECT_EQ(State().Progress.at("kills").at(0).Progress, 7);
    // The same number of trackers shows that the tasks were not started a second time, which could
    // count progress twice.
    EXPECT_EQ(module->TasksController().ActiveTaskCount(), trackers);
    EXPECT_EQ(Changed().size(), published);
}

TEST_F(MiniEventsModuleTests, APreviousEventNoLongerConfiguredReadsAsNoneWithOneWarning) {
    Event("first", DayOfWeekFlag::NotSpecified, 1, {});
    MiniEventConfig& workdays = Event("workdays", static_cast<DayOfWeekFlag>(31), 1, {Task(kills, {10})});
    Open(workdays);
    // Written before the module is built, as if saved by a session in which this event was still
    // configured.
    State().ActiveEventId = "removed";
    ProgressiveTaskState old;
    // Well above the target of 10, and stored under the same task id that workdays uses. Inherited
    // progress would therefore show up as 50, and a step wrongly kept as unclaimed would appear
    // too.
    old.Progress = 50;
    State().Progress["kills"].push_back(old);
    auto module = Module();
    // Capture starts after the module is built, so the one warning counted comes from the calls
    // below.
    test::LogCapture log;
    module->InitEvent();
    EXPECT_EQ(module->CurrentEvent(), &workdays);
    EXPECT_EQ(State().ResultEventId, "removed");
    EXPECT_EQ(module->PreviousEvent(), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(State().PreviousEventUnclaimedTasks.empty());
    EXPECT_EQ(module->TasksController().Read(*module->TasksController().Tasks().at(0), 0), 0)
        << "the removed event's progress is not inherited";
}

TEST_F(MiniEventsModuleTests, TheFirstEventStartingOverARunningWeekdayEventKeepsThatRunsStepsAndStartsEmpty) {
    MiniEventConfig& first = Event("first", DayOfWeekFlag::NotSpecified, 1, {Task(kills, {10})});
    MiniEventConfig& workdays = Event("workdays", static_cast<DayOfWeekFlag>(31), 3, {Task(kills, {5})});
    Open(workdays);
    auto module = Module();
    module->InitEvent();
    // Eight is past the target of 5, so step 0 is reached but not claimed when the other event
    // takes over.
    module->TasksController().Write(*module->TasksController().Tasks().at(0), 0, 8);
    // The weekday run has days left, yet opening this lock is enough for the first event to
    // replace it.
    Open(first);
    module->InitEvent();
    ASSERT_EQ(module->CurrentEvent(), &first);
    EXPECT_EQ(State().ResultEventId, "workdays");
    EXPECT_EQ(State().Cycles, 0);
    EXPECT_EQ(State().PreviousEventUnclaimedTasks.at("kills"), (std::vector<std::int32_t>{0}));
    // Both events list a task with the id kills, so this also shows that progress does not pass
    // from one event to the other by id.
    EXPECT_EQ(module->TasksController().Read(*module->TasksController().Tasks().at(0), 0), 0);
    EXPECT_TRUE(State().FirstEventTriggered);
}

TEST_F(MiniEventsModuleTests, ConfigurationsWithoutAFirstEventFailTheModule) {
    Event("workdays", static_cast<DayOfWeekFlag>(31), 1, {});
    // The exception comes from building the module, before any call to InitEvent.
    EXPECT_THROW(Module(), engine::InvalidOperationException);
}

}  // namespace
}  // namespace game
