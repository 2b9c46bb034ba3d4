/*
 * Picks a frame count by the environment, read anew on each call; only the exact value "1" selects
 * the short pass.
 */
#include "bench/support/ShortRun.h"

#include <cstdlib>
#include <string_view>

namespace bench_support {

bool ShortRun::Requested() {
    const char* value = std::getenv("BENCH_SHORT_RUN");
    return value != nullptr && std::string_view(value) == "1";
}

int ShortRun::Frames(int full, int inShortRun) {
    return Requested() ? inShortRun : full;
}

}  // namespace bench_support
