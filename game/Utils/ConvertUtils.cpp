/*
 * Narrows 64-bit integers to 32 bits, stopping at the nearer end of the range.
 */
#include "game/Utils/ConvertUtils.h"

#include <limits>

#include "engine/core/Log.h"

namespace game {

std::int32_t ConvertUtils::AsInt(std::int64_t value) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    // Compared as 64-bit values, before any narrowing: 3,000,000,000 gives 2,147,483,647 and does
    // not wrap to a negative number.
    if (value < low || value > high) {
        engine::Log::Error("Long value converted to int has overflown, this shouldn't have happened");
        return static_cast<std::int32_t>(value < low ? low : high);
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace game
