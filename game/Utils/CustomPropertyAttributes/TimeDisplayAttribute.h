#pragma once

#include <cstdint>

#include "engine/core/TimeSpan.h"

namespace game {

enum class TimeIn : std::int32_t {
    Milliseconds = 0,
    Seconds = 1,
    Minutes = 2,
    Hours = 3,
    Days = 4,
};

// Marks a serialised float field that holds a duration in a given unit (authoring tools show it as
// a time), and converts such values to time spans.
class TimeDisplayAttribute {
public:
    explicit TimeDisplayAttribute(TimeIn unit) : timeIn(unit) {}

    // `value` in `unit`, rounded to whole milliseconds as TimeSpan's conversions do.
    // Throws ArgumentOutOfRangeException naming "timeIn" for a value outside TimeIn, and
    // TimeSpan's errors for values it cannot hold.
    static engine::TimeSpan GetTimeSpan(float value, TimeIn unit);

    TimeIn timeIn;
};

}  // namespace game
