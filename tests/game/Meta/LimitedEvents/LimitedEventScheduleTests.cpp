/*
 * Places the module on chosen dates and checks which event is current, upcoming or previous, which
 * phase it is in and what a switch resets. A test fills the schedule and the saved state, sets the
 * clock and only then calls Module(), which builds the module on first use from what it finds.
 * After the clock moves, the tests call Reset() to have the module look at the new date. The tests
 * at the end take the data types alone: event names, date ranges and validation messages.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventData.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventsConfig.h"
#include "game/Meta/LimitedEvents/LimitedEventModule.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Progress/Support/EconomyScope.h"

namespace game {

namespace limited_event_schedule_tests {

// Noon by default, which is where the half days in the expected time spans come from; tests of an
// exact day boundary pass hour 0.
engine::DateTime Day(int year, int month, int day, int hour = 12) {
    return engine::DateTime(year, month, day, hour, 0, 0, engine::DateTimeKind::Utc);
}

// The module over a schedule made in code, a settable clock and a recording analytics; no wallet, so
// the roulette and raffle are not built.
class LimitedEventScheduleTests : public ::testing::Test {
protected:
    LimitedEventScheduleTests() {
        // The asset name is also what Id() returns, and the saved state refers to events by that
        // id.
        spring.SetAssetName("LimitedEvent_Spring");
        spring.DurationDays = 10;
        spring.PetTrialDelayDays = 2;
        spring.RaffleDelayDays = 4;
        winter.SetAssetName("LimitedEvent_Winter");
        winter.DurationDays = 21;
        summer.SetAssetName("LimitedEvent_Summer");
        summer.DurationDays = 7;
        summer.PetTrialDelayDays = 2;
        summer.RaffleDelayDays = 4;
    }

    // Keeps a pointer to the event, so the event has to outlive the config. EventDate takes day,
    // month, year, the reverse of the order here.
    void Schedule(const LimitedEventData& event, int year, int month, int day) {
        LimitedEventSchedule entry;
        entry.LimitedEvent = DefinitionRef<LimitedEventData>(&event);
        entry.Date = EventDate{day, month, year};
        config.Events.push_back(entry);
    }

    // Builds the module once and returns the same one afterwards. The saved state is copied into
    // the container at that point, so later edits of saved do not reach the module; read State()
    // for the live values. The analytics object is the fixture's own, which is how PhasesLogged()
    // sees the events.
    LimitedEventModule& Module() {
        if (!module) {
            engine::ContainerBuilder builder;
            builder.RegisterInstance(std::make_unique<LimitedEventState>(saved));
            builder.RegisterInstance(analytics).As<IAnalyticsProvider>();
            container = builder.Build();
            state = std::make_unique<LazyState<LimitedEventState>>(*container);
            module = std::make_unique<LimitedEventModule>(config, *container, *state, clock);
        }
        return *module;
    }

    // Phases in the order they were reported. Other analytics events are skipped, and a start
    // event without an integer phase makes the test throw.
    std::vector<std::int32_t> PhasesLogged() const {
        std::vector<std::int32_t> phases;
        for (const auto& event : analytics.Events)
            if (event.name == "EventStarted")
                phases.push_back(std::get<std::int32_t>(event.values.at("Phase")));
        return phases;
    }

    LimitedEventData spring;
    LimitedEventData winter;
    LimitedEventData summer;
    LimitedEventsConfig config;
    LimitedEventState saved;
    economy_test::EconomyClock clock;
    meta_test_support::FakeAnalyticsProvider analytics;
    // Container, state and module are declared in the order they are built, so they are destroyed
    // in reverse and the module goes before what it refers to.
    std::unique_ptr<engine::Container> container;
    std::unique_ptr<LazyState<LimitedEventState>> state;
    std::unique_ptr<LimitedEventModule> module;
};

TEST_F(LimitedEventScheduleTests, AYearInThePastWrapsTheLastEventIntoJanuaryAndTheFirstIntoNextYear) {
    Schedule(spring, 2024, 3, 1);
    Schedule(winter, 2024, 12, 20);
    // With the first event already triggered, the module works out the current event from the
    // calendar when it is built, without TryStartFirstEvent().
    saved.FirstEventTriggered = true;
    clock.Now = Day(2025, 1, 3);
    EXPECT_EQ(Module().CurrentEvent(), &winter) << "20 December 2024 + 21 days covers 3 January";
    EXPECT_EQ(Module().CurrentEventStartDate(), engine::DateTime(2024, 12, 20, engine::DateTimeKind::Utc));

    const auto& schedule = Module().GetSchedule();
    // The four entries are winter from December 2024, spring and winter of 2025, and spring of
    // March 2026.
    ASSERT_EQ(schedule.size(), 4u);
    EXPECT_EQ(schedule.back().first, engine::DateTime(2026, 3, 1, engine::DateTimeKind::Utc));
    EXPECT_EQ(schedule.back().second->LimitedEvent.Get(), &spring);
}

TEST_F(LimitedEventScheduleTests, AfterTheYearsLastEventTheNextIsTheEarliestOneYearAhead) {
    Schedule(spring, 2024, 3, 1);
    Schedule(winter, 2024, 11, 1);
    saved.FirstEventTriggered = true;
    // Winter ran from 1 November for 21 days, so it ended on 22 November and nothing covers the
    // last day of December.
    clock.Now = Day(2025, 12, 31);
    EXPECT_EQ(Module().CurrentEvent(), nullptr);
    EXPECT_EQ(Module().UpcomingEvent(), &spring);
    EXPECT_EQ(Module().UpcomingEventStartDate(), engine::DateTime(2026, 3, 1, engine::DateTimeKind::Utc));
}

TEST_F(LimitedEventScheduleTests,
       AScheduleListingTheCurrentYearHasNoWrapAndNothingUpcomingAfterItsLastEvent) {
    Schedule(spring, 2025, 3, 1);
    Schedule(summer, 2025, 6, 1);
    saved.FirstEventTriggered = true;
    // Summer ended on 8 June. As 2025 is itself listed, its dates are taken as they stand and none
    // is repeated for 2026.
    clock.Now = Day(2025, 7, 1);
    EXPECT_EQ(Module().GetSchedule().size(), 2u);
    EXPECT_EQ(Module().CurrentEvent(), nullptr);
    EXPECT_EQ(Module().UpcomingEvent(), nullptr);
}

TEST_F(LimitedEventScheduleTests, TheFirstStartTakesTheLatestStartedEventFromTodayForItsFullDuration) {
    Schedule(spring, 2025, 3, 1);
    Schedule(summer, 2025, 6, 1);
    // By the calendar summer was over on 8 June; the first start runs it anyway, counted from
    // today.
    clock.Now = Day(2025, 6, 20);
    int started = 0;
    auto subscription = Module().OnFirstEventStart().Subscribe([&] { ++started; });
    EXPECT_EQ(Module().CurrentEvent(), nullptr) << "nothing is computed before the first start";

    Module().TryStartFirstEvent();
    // The second call has to do nothing, or the subscriber would count two starts.
    Module().TryStartFirstEvent();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Module().CurrentEvent(), &summer);
    EXPECT_EQ(Module().CurrentEventStartDate(), engine::DateTime(2025, 6, 20, engine::DateTimeKind::Utc));
    // The start is moved to midnight of 20 June, so seven days end at midnight of 27 June, 6.5
    // days from noon today.
    EXPECT_EQ(Module().GetRemainingTime(), engine::TimeSpan::FromDays(6.5));
    // No raffle size is set in this test, so the 25 closed cells rest on the defaults of the data
    // types.
    EXPECT_EQ(Module().State().Raffle.FieldNotOpenedItemsCount, 25);
    EXPECT_EQ(PhasesLogged(), std::vector<std::int32_t>{1});
}

TEST_F(LimitedEventScheduleTests, AFirstStartBeforeTheEarliestDateAwaitsTheUpcomingEvent) {
    Schedule(spring, 2025, 3, 1);
    clock.Now = Day(2025, 2, 1);
    Module().TryStartFirstEvent();
    // The trigger is remembered although no event could start, so the awaited event later begins
    // without another call.
    EXPECT_TRUE(Module().State().FirstEventTriggered);
    EXPECT_EQ(Module().CurrentEvent(), nullptr);
    EXPECT_EQ(Module().UpcomingEvent(), &spring);
    // From noon on 1 February to midnight on 1 March, in a February of 28 days.
    EXPECT_EQ(Module().GetTimeUntilStart(), engine::TimeSpan::FromDays(27.5));

    // Midnight of the start day already belongs to the event.
    clock.Now = Day(2025, 3, 1, 0);
    Module().Reset();
    EXPECT_EQ(Module().CurrentEvent(), &spring) << "the awaited start has come";
    EXPECT_FALSE(Module().IsAwaitingResultDisplay()) << "no event ended";
    EXPECT_FALSE(Module().State().ResultEventId.has_value());
}

TEST_F(LimitedEventScheduleTests, PhasesFollowTheDelaysAndAreReportedOncePerPhase) {
    Schedule(spring, 2025, 3, 1);
    clock.Now = Day(2025, 3, 1);
    Module().TryStartFirstEvent();
    // Spring's delays are counted from its start on 1 March: 2 days bring phase 2 on the 3rd, and
    // 4 days bring phase 3 on the 5th.
    const struct {
        int day;
        std::int32_t phase;
    } days[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}};
    for (const auto& day : days) {
        clock.Now = Day(2025, 3, day.day, 0);
        Module().Reset();
        EXPECT_EQ(Module().EventPhase(), day.phase) << "day " << day.day;
    }
    // Each phase spans two of the six resets, yet it is reported once.
    EXPECT_EQ(PhasesLogged(), (std::vector<std::int32_t>{1, 2, 3}));
    // A value that stands for no tab has to throw rather than give a time.
    EXPECT_THROW(Module().GetTimeLeftUntilFeatureUnlocks(static_cast<LimitedEventTab>(9)),
                 engine::ArgumentOutOfRangeException);
}

TEST_F(LimitedEventScheduleTests, AnEventThatEndedWhileClosedResetsOnLoadAndAwaitsItsEndWindow) {
    Schedule(spring, 2025, 3, 1);
    Schedule(summer, 2025, 6, 1);
    saved.FirstEventTriggered = true;
    // The save was made while spring was running; its ten days ended on 11 March, long before the
    // clock's date.
    saved.CurrentEventId = spring.Id();
    saved.CurrentEventStartDate = engine::DateTime(2025, 3, 1, engine::DateTimeKind::Utc);
    saved.Roulette.TotalRolls = 12;
    // Marks phase 1 as reported for spring. The switch to summer has to clear it, or summer's own
    // phase 1 would not be logged.
    saved.EventPhaseLogged[1] = true;
    clock.Now = Day(2025, 6, 2);
    // This first call builds the module, so the switch has already happened during loading.
    EXPECT_TRUE(Module().WasResetOnInit());
    EXPECT_EQ(Module().CurrentEvent(), &summer);
    EXPECT_EQ(Module().GetPreviousEvent(), &spring);
    EXPECT_TRUE(Module().IsAwaitingResultDisplay());
    EXPECT_EQ(Module().State().Roulette.TotalRolls, 0) << "the new event's roulette starts over";
    EXPECT_EQ(PhasesLogged(), std::vector<std::int32_t>{1}) << "the new event's first phase";

    Module().SetResultShown();
    EXPECT_FALSE(Module().IsAwaitingResultDisplay());
}

TEST_F(LimitedEventScheduleTests, ASavedEventNoLongerDefinedReadsAsNoEventAndKeepsThePreviousResult) {
    Schedule(summer, 2025, 6, 1);
    saved.FirstEventTriggered = true;
    // No scheduled event has this id. Were it taken for an event that ended, it would replace the
    // result stored below and open the result display again.
    saved.CurrentEventId = "LimitedEvent_Removed";
    saved.CurrentEventStartDate = engine::DateTime(2025, 5, 30, engine::DateTimeKind::Utc);
    saved.ResultEventId = summer.Id();
    clock.Now = Day(2025, 6, 3);
    EXPECT_EQ(Module().CurrentEvent(), &summer);
    EXPECT_EQ(Module().State().ResultEventId, summer.Id())
        << "no event ended, so none becomes the previous one";
    EXPECT_FALSE(Module().IsAwaitingResultDisplay());
}

TEST_F(LimitedEventScheduleTests, OverlappingEventsRunTheEarlierOneFirstAndDuplicateDatesKeepTheFirst) {
    Schedule(spring, 2025, 3, 1);
    Schedule(summer, 2025, 3, 5);
    Schedule(winter, 2025, 3, 5);
    saved.FirstEventTriggered = true;
    // Both events cover this day: spring runs from 1 to 11 March, summer from 5 to 12 March.
    clock.Now = Day(2025, 3, 6);
    EXPECT_EQ(Module().CurrentEvent(), &spring);
    EXPECT_EQ(Module().GetSchedule().size(), 2u) << "the second entry of 5 March is left out";

    // Spring's ten days are over at this midnight, so the end date itself is outside the event,
    // while summer has one day left.
    clock.Now = Day(2025, 3, 11, 0);
    Module().Reset();
    EXPECT_EQ(Module().CurrentEvent(), &summer)
        << "the next reset switches to the event still covering the day";
    // The start stays the scheduled 5 March, not the day of the switch, so summer does not get
    // extra days for having waited.
    EXPECT_EQ(Module().CurrentEventStartDate(), engine::DateTime(2025, 3, 5, engine::DateTimeKind::Utc));
}

TEST_F(LimitedEventScheduleTests, ResetNotificationsComeAroundTheSwitch) {
    Schedule(spring, 2025, 3, 1);
    saved.FirstEventTriggered = true;
    clock.Now = Day(2025, 3, 2);
    ASSERT_EQ(Module().CurrentEvent(), &spring);
    std::vector<std::string> seen;
    // Both callbacks read the current event at the moment they are called. OnFinish still sees the
    // ending event, while OnReset comes after the switch and here sees none, as spring is the only
    // entry and its year is listed.
    auto finish = Module().OnFinish().Subscribe(
        [&] { seen.push_back("finish:" + (Module().CurrentEvent() ? Module().CurrentEvent()->Id() : "")); });
    auto reset = Module().OnReset().Subscribe(
        [&] { seen.push_back("reset:" + (Module().CurrentEvent() ? Module().CurrentEvent()->Id() : "")); });
    clock.Now = Day(2025, 3, 11, 0);
    Module().Reset();
    EXPECT_EQ(seen, (std::vector<std::string>{"finish:LimitedEvent_Spring", "reset:"}));
    EXPECT_EQ(Module().GetPreviousEvent(), &spring);
    EXPECT_TRUE(Module().IsAwaitingResultDisplay());
}

TEST(LimitedEventDataTests, TheEventNameDropsThePrefixInLowerCase) {
    EXPECT_EQ(LimitedEventData::EventNameOf("LimitedEvent_PirateBay"), "piratebay");
    // Without the exact prefix the whole name is kept, underscore included, and only the case
    // changes.
    EXPECT_EQ(LimitedEventData::EventNameOf("Spring_Fest"), "spring_fest");
}

TEST(LimitedEventsConfigTests, DateRangesFollowTheConfiguredOrderInUtc) {
    LimitedEventData event;
    event.SetAssetName("LimitedEvent_A");
    event.DurationDays = 3;
    LimitedEventsConfig config;
    // The later date comes first on purpose: sorted ranges would put February at index 0.
    for (const EventDate date : {EventDate{5, 9, 2025}, EventDate{1, 2, 2025}}) {
        LimitedEventSchedule entry;
        entry.LimitedEvent = DefinitionRef<LimitedEventData>(&event);
        entry.Date = date;
        config.Events.push_back(entry);
    }
    const auto ranges = config.GetDateRanges();
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0].StartDate, engine::DateTime(2025, 9, 5, engine::DateTimeKind::Utc));
    // The end is the start plus the duration: 5 September and 3 days give the 8th.
    EXPECT_EQ(ranges[0].EndDate, engine::DateTime(2025, 9, 8, engine::DateTimeKind::Utc));
    EXPECT_EQ(ranges[1].StartDate, engine::DateTime(2025, 2, 1, engine::DateTimeKind::Utc));
}

TEST(LimitedEventsConfigTests, ValidationNamesTheTableAndTheField) {
    LimitedEventData event;
    event.SetAssetName("LimitedEvent_A");
    event.Theme.ButtonPrefab = "LimitedEventButton";
    event.Theme.MainScreenPrefabName = "LimitedEventInfoPopUp";
    // Runs Validate() on a new config with one edit applied and returns the message. If nothing is
    // thrown it returns an empty string, in which no field name can be found, so the check fails.
    const auto failure = [&](auto edit) -> std::string {
        LimitedEventsConfig config;
        LimitedEventSchedule entry;
        entry.LimitedEvent = DefinitionRef<LimitedEventData>(&event);
        entry.Date = EventDate{1, 3, 2025};
        config.Events.push_back(entry);
        edit(config);
        try {
            config.Validate();
        } catch (const engine::InvalidOperationException& error) {
            return error.what();
        }
        return "";
    };
    // The event has no pet in these cases either, so the edited field has to be named in spite of
    // that.
    EXPECT_NE(failure([](LimitedEventsConfig& c) { c.Roulette.Guarantee = 0; }).find("Roulette.Guarantee"),
              std::string::npos);
    EXPECT_NE(failure([](LimitedEventsConfig& c) { c.Raffle.FieldWidth = 0; }).find("Raffle.FieldWidth"),
              std::string::npos);
    EXPECT_NE(failure([](LimitedEventsConfig& c) {
                  // Day 31 and month 4 are each in range, but April has 30 days, so the date has
                  // to be checked as a whole.
                  c.Events[0].Date.StartDay = 31;
                  c.Events[0].Date.StartMonth = 4;
              }).find("Events[0].Date"),
              std::string::npos);
    EXPECT_NE(failure([](LimitedEventsConfig&) {}).find("Pet"), std::string::npos)
        << "an event without a pet";
}

}  // namespace limited_event_schedule_tests

}  // namespace game
