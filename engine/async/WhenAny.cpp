/*
 * Logs a losing task's exception; null and cancellations are passed over silently.
 */
#include "engine/async/WhenAny.h"

#include "engine/core/Log.h"

namespace engine::detail {

void ReportLoserFailure(const std::exception_ptr& failure) noexcept {
    if (failure && !IsCancellation(failure)) Log::Exception(failure);
}

}  // namespace engine::detail
