#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/scene/Component.h"

// Asynchronous work bound to a component's life: a routine's token fires when the component is
// disabled (or its object deactivated) or destroyed, and the routine ends at its next await. Routines
// run fire-and-forget: an exception they end with is logged, a cancellation ends them quietly.
namespace engine {

struct ComponentRoutineAccess {
    // The token of the owner's running routines. Throws InvalidOperationException when the owner
    // is not enabled on an object active in a running scene.
    static CancellationToken Token(Component& owner);
    static void Stop(Component& owner);
};

// Starts `routine(token)` now (it runs until its first suspension before this returns). `routine` is
// a callable returning Task<void> and taking a CancellationToken.
template <class F>
requires std::is_invocable_r_v<Task<void>, F, CancellationToken>
void StartRoutine(Component& owner, F&& routine) {
    CancellationToken token = ComponentRoutineAccess::Token(owner);
    std::invoke(std::forward<F>(routine), std::move(token)).Forget();
}

// Ends every routine of `owner` (at its next await).
void StopRoutines(Component& owner);

// Calls `callback` once, `delaySeconds` of scaled time from now (a delay of 0: in the next frame).
void InvokeAfter(Component& owner, std::function<void()> callback, double delaySeconds);

// Calls `callback` after `delaySeconds`, then every `intervalSeconds`, in scaled time, while the
// owner stays enabled. An exception from one call is logged with the owner's names; the next call
// still comes. Throws ArgumentOutOfRangeException for an interval that is not positive.
void InvokeRepeating(Component& owner, std::function<void()> callback, double delaySeconds,
                     double intervalSeconds);

}  // namespace engine
