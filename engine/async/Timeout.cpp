#include "engine/async/Timeout.h"

#include "engine/async/Delay.h"
#include "engine/async/Task.h"

namespace engine {
namespace {

// The timer owns its source, so the token's owner may go at any time.
Task<void> CancelLater(CancellationTokenSource source, DelayAwaiter delay) {
    co_await std::move(delay);
    source.Cancel();
}

}  // namespace

CancellationToken TimeoutToken(double seconds, DelayType type) {
    DelayAwaiter delay(seconds, type, {});
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    CancelLater(std::move(source), std::move(delay)).Forget();
    return token;
}

}  // namespace engine
