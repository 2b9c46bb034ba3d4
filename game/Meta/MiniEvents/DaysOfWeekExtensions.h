#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/DateTime.h"
#include "game/Meta/MiniEvents/DayOfWeekFlag.h"

namespace game {

// Weekday arithmetic of the weekly events. Days are calendar days numbered Sunday 0 ... Saturday 6.
class DaysOfWeekExtensions {
public:
    // Throws ArgumentOutOfRangeException for a day outside 0 to 6.
    static DayOfWeekFlag ToFlag(engine::DayOfWeek day);
    // Saturday is followed by Sunday.
    static engine::DayOfWeek NextDay(engine::DayOfWeek day);
    // The last day of the first run of consecutive days in `flags` (Sunday when none is set or all are),
    // and whether the run goes on from Sunday into Monday.
    static std::pair<engine::DayOfWeek, bool> GetMaxDay(DayOfWeekFlag flags);
    // startDay <= day <= endDay; a range with startDay >= endDay wraps over the week's end.
    static bool IsInRange(engine::DayOfWeek day, engine::DayOfWeek startDay, engine::DayOfWeek endDay);
    // Monday-based index: Monday 0 ... Sunday 6.
    static std::int32_t DayInt(engine::DayOfWeek day);
    // The days set in `flags` form one run of consecutive days, possibly across Sunday into Monday
    // (none set or all seven count as one).
    static bool IsSingleRun(DayOfWeekFlag flags);
};

}  // namespace game
