#pragma once

#include <cstdint>
#include <string>

#include "engine/core/TimeSpan.h"

namespace game {

// A configured duration in whole seconds. JSON: {"Seconds": n}.
struct SerializedTime {
    std::int32_t seconds = 0;

    constexpr SerializedTime() = default;
    constexpr explicit SerializedTime(std::int32_t secondsValue) : seconds(secondsValue) {}
    // The duration's whole seconds, truncated toward zero and clamped to the 32-bit range.
    static SerializedTime FromTimeSpan(engine::TimeSpan duration);

    constexpr std::int32_t Seconds() const { return seconds; }
    constexpr void SetSeconds(std::int32_t value) { seconds = value; }

    engine::TimeSpan ToTimeSpan() const {
        return engine::TimeSpan(seconds * engine::TimeSpan::TicksPerSecond);
    }
    operator engine::TimeSpan() const { return ToTimeSpan(); }
    constexpr explicit operator std::int32_t() const { return seconds; }
    constexpr explicit operator float() const { return static_cast<float>(seconds); }

    // 32-bit arithmetic, wrapping as the stored type does.
    friend SerializedTime operator*(SerializedTime a, std::int32_t b) {
        return SerializedTime(
            static_cast<std::int32_t>(static_cast<std::uint32_t>(a.seconds) * static_cast<std::uint32_t>(b)));
    }
    friend constexpr bool operator==(SerializedTime, SerializedTime) = default;

    // The clock text of the duration without seconds.
    std::string ToString() const;

    // sec = s mod 60 (sign of s), min = s / 60 - (s / 3600) * 60, hours = s / 3600 - (s / 86400) * 24,
    // days = s / 86400; divisions truncate toward zero.
    void Deconstruct(std::int32_t& days, std::int32_t& hours, std::int32_t& min, std::int32_t& sec) const;
    // The same with the hours not wrapped at 24.
    void Deconstruct(std::int32_t& hours, std::int32_t& min, std::int32_t& sec) const;

    template <class V>
    void Visit(V& v) {
        v("Seconds", seconds);
    }
};

}  // namespace game
