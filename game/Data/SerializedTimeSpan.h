#pragma once

#include <cstdint>

#include "engine/core/TimeSpan.h"

namespace game {

// A configured duration given in parts, not normalised (90 minutes is a valid value).
// JSON: {"Days": d, "Hours": h, "Minutes": m, "Seconds": s}.
struct SerializedTimeSpan {
    std::int32_t Days = 0;
    std::int32_t Hours = 0;
    std::int32_t Minutes = 0;
    std::int32_t Seconds = 0;

    constexpr SerializedTimeSpan() = default;
    constexpr SerializedTimeSpan(std::int32_t days, std::int32_t hours, std::int32_t minutes,
                                 std::int32_t seconds)
        : Days(days), Hours(hours), Minutes(minutes), Seconds(seconds) {}

    // The sum of the parts. Throws OverflowException past the range of a duration.
    engine::TimeSpan ToTimeSpan() const;
    operator engine::TimeSpan() const { return ToTimeSpan(); }
    friend constexpr bool operator==(const SerializedTimeSpan&, const SerializedTimeSpan&) = default;

    template <class V>
    void Visit(V& v) {
        v("Days", Days);
        v("Hours", Hours);
        v("Minutes", Minutes);
        v("Seconds", Seconds);
    }
};

}  // namespace game
