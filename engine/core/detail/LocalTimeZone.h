#pragma once

// The OS time zone (TZ, /etc/localtime), as DateTime's conversions see it. Private to engine/core.
// Offsets are in ticks, positive east of Greenwich. glibc reads TZ once: code that changes it at run
// time (tests) calls tzset() afterwards.

#include <cstdint>

namespace engine::detail {

// The offset of local time from UTC at the UTC instant `utcTicks`.
std::int64_t LocalOffsetAtUtc(std::int64_t utcTicks);
// The offset that applies to the local wall-clock time `localTicks`.
std::int64_t LocalOffsetAtLocal(std::int64_t localTicks);

}  // namespace engine::detail
