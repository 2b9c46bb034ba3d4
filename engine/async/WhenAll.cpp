/*
 * Logs failures behind the rethrown one: with 4 tasks and index 1 rethrown, 2 and 3 are checked.
 */
#include "engine/async/WhenAll.h"

#include "engine/core/Log.h"

namespace engine::detail {

void ReportFailures(std::exception_ptr* failures, std::size_t count, std::size_t rethrown) noexcept {
    for (std::size_t i = rethrown + 1; i < count; ++i) {
        if (failures[i] && !IsCancellation(failures[i])) Log::Exception(failures[i]);
    }
}

}  // namespace engine::detail
