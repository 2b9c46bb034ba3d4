#pragma once

#include <cstdint>

namespace game {

// The device's monotonic clock, which keeps counting while the device sleeps and ignores changes of
// the date and time.
class SystemTimer {
public:
    // 100-nanosecond ticks since an arbitrary start (boot).
    static std::int64_t GetTicks();
};

}  // namespace game
