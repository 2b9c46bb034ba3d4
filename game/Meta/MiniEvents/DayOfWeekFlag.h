#pragma once

#include <cstdint>

namespace game {

// The weekdays a mini event runs on; the values combine. None set marks the fixed-duration first event.
enum class DayOfWeekFlag : std::int32_t {
    NotSpecified = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 4,
    Thursday = 8,
    Friday = 16,
    Saturday = 32,
    Sunday = 64,
};

constexpr DayOfWeekFlag operator|(DayOfWeekFlag a, DayOfWeekFlag b) {
    return static_cast<DayOfWeekFlag>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr DayOfWeekFlag operator&(DayOfWeekFlag a, DayOfWeekFlag b) {
    return static_cast<DayOfWeekFlag>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

// Every bit of `flag` is set in `flags` (and `flag` has one).
constexpr bool HasFlag(DayOfWeekFlag flags, DayOfWeekFlag flag) {
    return flag != DayOfWeekFlag::NotSpecified && (flags & flag) == flag;
}

}  // namespace game
