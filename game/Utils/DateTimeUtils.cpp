/*
 * Converts between date-times and Unix time and finds week starts and local times of day, without
 * any shared state.
 */
#include "game/Utils/DateTimeUtils.h"

namespace game {

engine::DateTime DateTimeUtils::ConvertFromUnixTimestamp(double timestamp) {
    return engine::DateTime::UnixEpoch.AddSeconds(timestamp);
}

engine::TimeSpan DateTimeUtils::ConvertToUnixTimestamp(engine::DateTime date) {
    return engine::TimeSpan(date.ToUniversalTime().Ticks() - engine::DateTime::UnixEpoch.Ticks());
}

engine::DateTime DateTimeUtils::StartOfWeek(engine::DateTime dateTime, engine::DayOfWeek startOfWeek) {
    // Days to step back. The added 7 keeps the remainder from going negative: a day numbered 0
    // with a start numbered 1 gives 6.
    const int diff = (7 + (static_cast<int>(dateTime.DayOfWeek()) - static_cast<int>(startOfWeek))) % 7;
    return dateTime.AddDays(-diff).Date();
}

engine::DateTime DateTimeUtils::AsLocalToUtc(engine::DateTime day, engine::TimeSpan localHours) {
    const engine::DateTime local = day.ToLocalTime();
    // Local 15:30 with localHours 4:00 moves by -11:30 to 04:00 on the same local day.
    return local.Add(localHours - local.TimeOfDay()).ToUniversalTime();
}

}  // namespace game
