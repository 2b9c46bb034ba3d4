#pragma once

// Gregorian calendar arithmetic on DateTime ticks. Private to engine/core.

#include <cstdint>

namespace engine::detail {

struct CivilDate {
    int year, month, day, dayOfYear;
};

// The date of `ticks` (0 .. DateTime::MaxTicks).
CivilDate CivilDateOfTicks(std::int64_t ticks);

}  // namespace engine::detail
