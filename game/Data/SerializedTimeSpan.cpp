/*
 * Multiplies each configured part into ticks on its own, checking that product for 64-bit
 * overflow, then adds the four durations.
 */
#include "game/Data/SerializedTimeSpan.h"

#include "engine/core/Exceptions.h"

namespace game {
namespace {

std::int64_t PartTicks(std::int32_t count, std::int64_t ticksPerUnit) {
    std::int64_t ticks = 0;
    // Negative counts pass through and shorten the sum: 1 hour with -30 minutes gives 30 minutes.
    if (__builtin_mul_overflow(static_cast<std::int64_t>(count), ticksPerUnit, &ticks)) {
        throw engine::OverflowException("The configured duration is too long");
    }
    return ticks;
}

}  // namespace

engine::TimeSpan SerializedTimeSpan::ToTimeSpan() const {
    using engine::TimeSpan;
    return TimeSpan(PartTicks(Days, TimeSpan::TicksPerDay)) +
           TimeSpan(PartTicks(Hours, TimeSpan::TicksPerHour)) +
           TimeSpan(PartTicks(Minutes, TimeSpan::TicksPerMinute)) +
           TimeSpan(PartTicks(Seconds, TimeSpan::TicksPerSecond));
}

}  // namespace game
