/*
 * Implements the handle through which game code queries, controls and configures a tween. Handles
 * hold a shared pointer to one core, so a change made through one copy is seen by the others, and
 * the methods can be const because they alter the core and not the handle. On an empty handle
 * queries answer false or 0, while controls and settings do nothing.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine {

bool TweenBase::IsActive() const {
    return _core && _core->active;
}

bool TweenBase::IsPlaying() const {
    return _core && _core->active && _core->playing && !_core->complete;
}

bool TweenBase::IsComplete() const {
    return _core && _core->complete;
}

bool TweenBase::IsStarted() const {
    return _core && _core->started;
}

float TweenBase::Duration(bool includeLoops) const {
    if (!_core) return 0;
    if (!includeLoops) return static_cast<float>(_core->duration);
    const int loops = _core->EffectiveLoops();
    // A negative count means endless looping. Otherwise 2 seconds played 3 times give 6, and a
    // count of 0 is treated as one play; the delay is not added.
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(_core->duration * std::max(loops, 1));
}

float TweenBase::Elapsed(bool includeLoops) const {
    if (!_core) return 0;
    if (includeLoops || _core->duration <= 0) return static_cast<float>(_core->elapsed);
    // With 2-second loops, 5 seconds elapsed and 2 loops done leave 1. At the end of 3 loops the
    // same subtraction would give 6 - 6 = 0, so a complete tween reports its full duration
    // instead.
    if (_core->complete) return static_cast<float>(_core->duration);
    return static_cast<float>(_core->elapsed - _core->completedLoops * _core->duration);
}

float TweenBase::ElapsedDelay() const {
    return _core ? static_cast<float>(_core->delayElapsed) : 0;
}

float TweenBase::Delay() const {
    return _core ? static_cast<float>(_core->delay) : 0;
}

int TweenBase::CompletedLoops() const {
    return _core ? _core->completedLoops : 0;
}

void TweenBase::Kill(bool complete) const {
    if (_core) _core->Kill(complete);
}

void TweenBase::Complete(bool withCallbacks) const {
    if (_core) _core->Complete(withCallbacks);
}

void TweenBase::Pause() const {
    if (_core) _core->Pause();
}

void TweenBase::Play() const {
    if (_core) _core->Play();
}

void TweenBase::Restart(bool includeDelay) const {
    if (_core) _core->Restart(includeDelay);
}

Task<void> TweenBase::AsTask(CancellationToken token) const {
    std::shared_ptr<detail::TweenCore> core = _core;
    if (!core || !core->active) co_return;
    // Created on first demand and kept in the core, so several waiters share one source. The local
    // copy is what the wait uses once `core` is released.
    if (!core->done) core->done.emplace();
    TaskCompletionSource<void> done = *core->done;
    CancellationRegistration registration;
    if (token.CanBeCanceled()) {
        // The weak pointer keeps a long-lived token from holding the tween; cancelling after the
        // core is gone does nothing.
        registration = token.Register([weak = std::weak_ptr<detail::TweenCore>(core)] {
            if (auto alive = weak.lock()) alive->KillInner();
        });
    }
    core.reset();  // the task must not keep a finished tween's targets alive
    co_await done.Task(token);
}

void TweenBase::DoSetEase(Ease ease, float overshoot, float period) {
    if (!_core) return;
    _core->ease = ease;
    _core->overshoot = overshoot;
    _core->period = period;
    // Drops an earlier custom curve, so that the last ease set is the one that counts.
    _core->customEase = nullptr;
}

void TweenBase::DoSetEase(std::function<float(float)> curve) {
    if (_core) _core->customEase = std::move(curve);
}

// Silently ignored once the tween has started; negative delays become 0.
void TweenBase::DoSetDelay(float seconds) {
    if (_core && !_core->started) _core->delay = std::max(0.0f, seconds);
}

void TweenBase::DoSetLoops(int loops, LoopType type) {
    if (!_core) return;
    // Any negative count is stored as -1 and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays 3.
    _core->loops = loops < 0 ? -1 : std::max(loops, 1);
    _core->loopType = type;
}

void TweenBase::DoSetUnscaled(bool unscaled) {
    if (_core) _core->unscaled = unscaled;
}

void TweenBase::DoSetRelative(bool relative) {
    if (_core && !_core->started) _core->relative = relative;
}

void TweenBase::DoSetSnapping(bool snapping) {
    if (_core) _core->snapping = snapping;
}

void TweenBase::DoSetAutoKill(bool autoKill) {
    if (_core) _core->autoKill = autoKill;
}

void TweenBase::DoSetTarget(const void* target) {
    if (_core) _core->target = target;
}

void TweenBase::DoSetLink(SceneObject& object, LinkBehaviour behaviour) {
    if (!_core) return;
    _core->link = Ref<SceneObject>(object);
    _core->linkBehaviour = behaviour;
    _core->hasLink = true;
    // Starts as true without asking the object whether it is active.
    _core->linkWasActive = true;
}

// Each slot holds one callback, so setting it again replaces the earlier one. The numbers must
// agree with those the callers pass: anything outside 0 to 3 lands in onKill.
void TweenBase::DoSetCallback(int which, std::function<void()> callback) {
    if (!_core) return;
    switch (which) {
        case 0:
            _core->onStart = std::move(callback);
            break;
        case 1:
            _core->onUpdate = std::move(callback);
            break;
        case 2:
            _core->onStepComplete = std::move(callback);
            break;
        case 3:
            _core->onComplete = std::move(callback);
            break;
        default:
            _core->onKill = std::move(callback);
            break;
    }
}

}  // namespace engine
