/*
 * Works on weekdays both as numbers from Sunday 0 and as single-bit flags, with ToFlag and NextDay
 * as the steps the run searches are built on. GetMaxDay and IsSingleRun both look for a set day
 * whose successor is not set, so a run is told by where it ends.
 */
#include "game/Meta/MiniEvents/DaysOfWeekExtensions.h"

#include <array>

#include "engine/core/Exceptions.h"

namespace game {

namespace {

using engine::DayOfWeek;

constexpr std::array<DayOfWeek, 7> kDays = {DayOfWeek::Sunday,    DayOfWeek::Monday,   DayOfWeek::Tuesday,
                                            DayOfWeek::Wednesday, DayOfWeek::Thursday, DayOfWeek::Friday,
                                            DayOfWeek::Saturday};

}  // namespace

DayOfWeekFlag DaysOfWeekExtensions::ToFlag(DayOfWeek day) {
    switch (day) {
        case DayOfWeek::Sunday:
            return DayOfWeekFlag::Sunday;
        case DayOfWeek::Monday:
            return DayOfWeekFlag::Monday;
        case DayOfWeek::Tuesday:
            return DayOfWeekFlag::Tuesday;
        case DayOfWeek::Wednesday:
            return DayOfWeekFlag::Wednesday;
        case DayOfWeek::Thursday:
            return DayOfWeekFlag::Thursday;
        case DayOfWeek::Friday:
            return DayOfWeekFlag::Friday;
        case DayOfWeek::Saturday:
            return DayOfWeekFlag::Saturday;
    }
    throw engine::ArgumentOutOfRangeException("day");
}

DayOfWeek DaysOfWeekExtensions::NextDay(DayOfWeek day) {
    // The remainder closes the week: Saturday 6 gives 7 % 7 = 0, Sunday.
    return static_cast<DayOfWeek>((static_cast<int>(day) + 1) % 7);
}

std::pair<DayOfWeek, bool> DaysOfWeekExtensions::GetMaxDay(DayOfWeekFlag flags) {
    DayOfWeek last = DayOfWeek::Sunday;
    // The scan starts at Sunday and stops at the first end of a run: Saturday, Sunday and Monday
    // give Monday with true, Friday to Sunday gives Sunday with false.
    for (DayOfWeek day : kDays) {
        if (HasFlag(flags, ToFlag(day)) && !HasFlag(flags, ToFlag(NextDay(day)))) {
            last = day;
            break;
        }
    }
    const bool crossesWeek = HasFlag(flags, DayOfWeekFlag::Sunday) && HasFlag(flags, DayOfWeekFlag::Monday);
    return {last, crossesWeek};
}

bool DaysOfWeekExtensions::IsInRange(DayOfWeek day, DayOfWeek startDay, DayOfWeek endDay) {
    const int d = static_cast<int>(day);
    const int start = static_cast<int>(startDay);
    const int end = static_cast<int>(endDay);
    // Equal ends take the wrapping branch and so accept every day; from Friday 5 to Monday 1,
    // Saturday 6 passes and Wednesday 3 does not.
    if (start < end) return start <= d && d <= end;
    return d >= start || d <= end;
}

std::int32_t DaysOfWeekExtensions::DayInt(DayOfWeek day) {
    return day == DayOfWeek::Sunday ? 6 : static_cast<std::int32_t>(day) - 1;
}

bool DaysOfWeekExtensions::IsSingleRun(DayOfWeekFlag flags) {
    // A run has exactly one day whose successor is not set; none set or all set have no such day.
    int ends = 0;
    int set = 0;
    for (DayOfWeek day : kDays) {
        if (!HasFlag(flags, ToFlag(day))) continue;
        ++set;
        if (!HasFlag(flags, ToFlag(NextDay(day)))) ++ends;
    }
    // Monday with Wednesday has two ends and fails.
    return set == 0 || set == 7 || ends == 1;
}

}  // namespace game
