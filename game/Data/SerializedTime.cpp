/*
 * Converts a duration to a 32-bit count of whole seconds and splits that count into larger units.
 */
#include "game/Data/SerializedTime.h"

#include <limits>

#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

SerializedTime SerializedTime::FromTimeSpan(engine::TimeSpan duration) {
    // Integer division drops the fraction toward zero: 1.9 s becomes 1 and -1.9 s becomes -1.
    const std::int64_t whole = duration.Ticks() / engine::TimeSpan::TicksPerSecond;
    // Compared in 64 bits before the cast, so an overlong span saturates instead of wrapping.
    if (whole > std::numeric_limits<std::int32_t>::max())
        return SerializedTime(std::numeric_limits<std::int32_t>::max());
    if (whole < std::numeric_limits<std::int32_t>::min())
        return SerializedTime(std::numeric_limits<std::int32_t>::min());
    return SerializedTime(static_cast<std::int32_t>(whole));
}

std::string SerializedTime::ToString() const {
    return FormatExtensions::Prettify(ToTimeSpan(), false);
}

// Each unit has the next larger one taken out: 93784 s gives 1 day, 2 h, 3 min, 4 s. Negative
// seconds give parts that are negative or zero.
void SerializedTime::Deconstruct(std::int32_t& days, std::int32_t& hours, std::int32_t& min,
                                 std::int32_t& sec) const {
    const std::int32_t s = seconds;
    sec = s % 60;
    min = s / 60 - (s / 3600) * 60;
    hours = s / 3600 - (s / 86400) * 24;
    days = s / 86400;
}

// Days stay inside the hours here, so 93784 s gives 26 h, 3 min, 4 s.
void SerializedTime::Deconstruct(std::int32_t& hours, std::int32_t& min, std::int32_t& sec) const {
    const std::int32_t s = seconds;
    sec = s % 60;
    min = s / 60 - (s / 3600) * 60;
    hours = s / 3600;
}

}  // namespace game
