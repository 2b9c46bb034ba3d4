/*
 * Both entry points hand a small coroutine to the component's routine runner; it waits, then calls
 * the callback if there is one. The coroutines take their arguments by value, so callback and
 * token live in the coroutine frame across the wait.
 */
#include "game/Utils/RoutineExtensions.h"

#include <utility>

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/scene/ComponentRoutines.h"

namespace game {
namespace {

engine::Task<void> RunAfterRoutine(double delay, std::function<void()> callback,
                                   engine::CancellationToken token) {
    co_await engine::Delay(delay, engine::DelayType::Scaled, token);
    if (callback) callback();
}

engine::Task<void> RunNextFrameRoutine(std::function<void()> callback, engine::CancellationToken token) {
    co_await engine::NextFrame(token);
    if (callback) callback();
}

}  // namespace

void RoutineExtensions::RunAfter(engine::Component& component, float delay, std::function<void()> callback) {
    // The lambda refers to this function's own parameter, so it must be called before RunAfter
    // returns, and only once, since it moves the callback out.
    engine::StartRoutine(component, [&callback, delay](engine::CancellationToken token) {
        return RunAfterRoutine(delay, std::move(callback), std::move(token));
    });
}

void RoutineExtensions::RunNextFrame(engine::Component& component, std::function<void()> callback) {
    engine::StartRoutine(component, [&callback](engine::CancellationToken token) {
        return RunNextFrameRoutine(std::move(callback), std::move(token));
    });
}

}  // namespace game
