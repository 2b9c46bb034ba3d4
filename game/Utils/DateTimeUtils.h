#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace game {

// Calendar helpers for resets and week starts. Converting to UTC treats an unspecified date-time
// as local time; converting to local time treats it as UTC.
class DateTimeUtils {
public:
    // The UTC date-time `timestamp` seconds after 1970-01-01, rounded to the millisecond (halves
    // away from zero). Throws ArgumentOutOfRangeException past the date range.
    static engine::DateTime ConvertFromUnixTimestamp(double timestamp);
    // The span from 1970-01-01 UTC to the date converted to UTC.
    static engine::TimeSpan ConvertToUnixTimestamp(engine::DateTime date);
    // The latest `startOfWeek` day on or before dateTime, at 00:00, kind kept.
    static engine::DateTime StartOfWeek(engine::DateTime dateTime, engine::DayOfWeek startOfWeek);
    static engine::DateTime NextDay(engine::DateTime dateTime) { return dateTime.AddDays(1); }
    static engine::DateTime NextWeek(engine::DateTime dateTime) { return dateTime.AddDays(7); }
    // `day` in local time with its time of day replaced by localHours, converted to UTC.
    static engine::DateTime AsLocalToUtc(engine::DateTime day, engine::TimeSpan localHours);
};

}  // namespace game
