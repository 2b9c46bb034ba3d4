/*
 * Ties delayed and repeated callbacks to a cancellation source held by the owning component.
 * InvokeAfter and InvokeRepeating hand a lambda to StartRoutine, which gets a token from
 * ComponentRoutineAccess::Token and starts the coroutine with it. Routines of one owner share that
 * source, so Stop ends them together, and a later Token call makes a new one.
 */
#include "engine/scene/ComponentRoutines.h"

#include <string>

#include "engine/async/Delay.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// An exception derived from std::exception stops here, which keeps RepeatRoutine's loop going;
// anything else passes on and ends the routine.
void CallLogged(const Component& owner, const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Write(LogType::Exception, "Exception in an invoke of '" + owner.Name() + "' (" +
                                           owner.TypeName() + "): " + e.what());
    }
}

Task<void> InvokeAfterRoutine(const Component* owner, std::function<void()> callback, double delay,
                              CancellationToken token) {
    co_await Delay(delay, DelayType::Scaled, token);
    CallLogged(*owner, callback);
}

Task<void> RepeatRoutine(const Component* owner, std::function<void()> callback, double delay,
                         double interval, CancellationToken token) {
    co_await Delay(delay, DelayType::Scaled, token);
    while (true) {
        // With a delay of 2 and an interval of 0.5, calls come at about 2, 2.5 and 3 seconds; each
        // wait starts after the callback returns.
        CallLogged(*owner, callback);
        co_await Delay(interval, DelayType::Scaled, token);
    }
}

}  // namespace

CancellationToken ComponentRoutineAccess::Token(Component& owner) {
    const SceneObject& object = owner.GetObject();
    if (!owner.IsAlive() || owner._destroyed || !owner._enabled || !object.ActiveInHierarchy() ||
        !object.GetScene().IsRunning()) {
        throw InvalidOperationException("Cannot start a routine on '" + owner.Name() + "' (" +
                                        owner.TypeName() + "): it is not enabled on an active object");
    }
    if (!owner._routines) owner._routines = std::make_unique<CancellationTokenSource>();
    return owner._routines->Token();
}

void StopRoutines(Component& owner) {
    ComponentRoutineAccess::Stop(owner);
}

void ComponentRoutineAccess::Stop(Component& owner) {
    if (owner.IsAlive() && owner._routines) {
        // Moving the source out first empties the field, so a Token call made while Cancel runs
        // gets a new source, not the cancelled one.
        std::unique_ptr<CancellationTokenSource> routines = std::move(owner._routines);
        routines->Cancel();
    }
}

void InvokeAfter(Component& owner, std::function<void()> callback, double delaySeconds) {
    // Capturing `callback` by reference works because StartRoutine calls the lambda before
    // returning, and the lambda moves it into the coroutine's own parameter.
    StartRoutine(owner, [&owner, &callback, delaySeconds](CancellationToken token) {
        return InvokeAfterRoutine(&owner, std::move(callback), delaySeconds, std::move(token));
    });
}

void InvokeRepeating(Component& owner, std::function<void()> callback, double delaySeconds,
                     double intervalSeconds) {
    // Written as a negation so that NaN is refused too.
    if (!(intervalSeconds > 0)) {
        throw ArgumentOutOfRangeException("The interval of a repeated invoke must be positive, got " +
                                          std::to_string(intervalSeconds));
    }
    StartRoutine(owner, [&owner, &callback, delaySeconds, intervalSeconds](CancellationToken token) {
        return RepeatRoutine(&owner, std::move(callback), delaySeconds, intervalSeconds, std::move(token));
    });
}

}  // namespace engine
