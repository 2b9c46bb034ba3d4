/*
 * Turns the configured event entries into UTC date ranges and checks the settings before they are
 * relied on. Validate stops at the first bad value by throwing through Fail, while GetDateRanges
 * does no checks of its own. GetDateRanges follows each entry's event reference for its duration,
 * so it expects settings that Validate accepts.
 */
#include "game/Meta/LimitedEvents/Data/LimitedEventsConfig.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/TimeSpan.h"

namespace game {

namespace {
// The noreturn mark tells the compiler that code after a failed check is not reached, so Validate
// can use event after its null check.
[[noreturn]] void Fail(const std::string& field, const std::string& what) {
    throw engine::InvalidOperationException(std::string(LimitedEventsConfig::TypeName) + "." + field + ": " +
                                            what);
}

// The day is checked last because its limit depends on a year and month already in range: 29
// February passes for 2024 and fails for 2025.
bool IsValidDate(const EventDate& date) {
    return date.StartYear >= 1 && date.StartYear <= 9999 && date.StartMonth >= 1 && date.StartMonth <= 12 &&
           date.StartDay >= 1 &&
           date.StartDay <= engine::DateTime::DaysInMonth(date.StartYear, date.StartMonth);
}
}  // namespace

std::vector<DateRange> LimitedEventsConfig::GetDateRanges() const {
    std::vector<DateRange> ranges;
    ranges.reserve(Events.size());
    for (const LimitedEventSchedule& entry : Events) {
        DateRange range;
        range.StartDate = engine::DateTime(entry.Date.StartYear, entry.Date.StartMonth, entry.Date.StartDay,
                                           engine::DateTimeKind::Utc);
        // The end is exclusive: a start on 10 March with DurationDays 7 ends at 17 March 00:00.
        range.EndDate = range.StartDate + engine::TimeSpan::FromDays(entry.LimitedEvent->DurationDays);
        ranges.push_back(range);
    }
    return ranges;
}

void LimitedEventsConfig::Validate() const {
    if (Roulette.Guarantee < 1) Fail("Roulette.Guarantee", "must be at least 1");
    if (Roulette.FirstGuarantee < 1) Fail("Roulette.FirstGuarantee", "must be at least 1");
    if (Roulette.LastGuarantee < 1) Fail("Roulette.LastGuarantee", "must be at least 1");
    if (Raffle.FieldWidth < 1) Fail("Raffle.FieldWidth", "must be at least 1");
    if (Raffle.FieldHeight < 1) Fail("Raffle.FieldHeight", "must be at least 1");
    for (std::size_t i = 0; i < Events.size(); ++i) {
        const LimitedEventSchedule& entry = Events[i];
        const std::string at = "Events[" + std::to_string(i) + "]";
        const LimitedEventData* event = entry.LimitedEvent.TryGet();
        if (!event) Fail(at + ".LimitedEvent", "names no limited event ('" + entry.LimitedEvent.Id() + "')");
        if (!IsValidDate(entry.Date))
            Fail(at + ".Date", "is no valid date (" + std::to_string(entry.Date.StartYear) + "-" +
                                   std::to_string(entry.Date.StartMonth) + "-" +
                                   std::to_string(entry.Date.StartDay) + ")");
        // These values belong to the event's own definition, so the message names that definition
        // as well as the schedule entry.
        const std::string eventAt = std::string(LimitedEventData::TypeName) + " " + event->Id();
        if (event->DurationDays < 1) Fail(at, eventAt + ": DurationDays must be at least 1");
        if (event->Theme.ButtonPrefab.empty() || event->Theme.MainScreenPrefabName.empty())
            Fail(at, eventAt + ": Theme has no ButtonPrefab or MainScreenPrefabName");
        if (!event->Pet.TryGet()) Fail(at, eventAt + ": Pet names no pet ('" + event->Pet.Id() + "')");
        if (!event->Collectables.TryGet())
            Fail(at,
                 eventAt + ": Collectables names no collectable set ('" + event->Collectables.Id() + "')");
    }
}

}  // namespace game
