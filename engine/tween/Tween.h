#pragma once

#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class SceneObject;

namespace detail {
class TweenCore;
}

// What every tween handle offers: its state and its control. A handle is cheap to copy; copies name
// the same tween. An empty handle, or one whose tween has ended, answers "not active" and ignores
// every call. Tweens nested in a sequence are controlled through their sequence: their own control
// calls are ignored (with a warning). Main thread only.
class TweenBase {
public:
    // Refers to a tween at all (alive or not).
    bool IsValid() const { return _core != nullptr; }
    // Not killed (a completed tween kept with SetAutoKill(false) stays active).
    bool IsActive() const;
    // Active, not paused and not complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Has read its start values. A tween starts (after its delay) at the Tweens stage of the frame it was
    // made in, or of the next frame when made after that stage; until then it has written nothing.
    bool IsStarted() const;
    // Seconds of one loop, or of all loops (infinity when endless); the delay is not included.
    float Duration(bool includeLoops = true) const;
    // Seconds played after the delay: over all loops, or within the current one.
    float Elapsed(bool includeLoops = true) const;
    float ElapsedDelay() const;
    float Delay() const;
    int CompletedLoops() const;

    // Ends the tween (completing it first, with its callbacks, when `complete`); onKill runs and its
    // awaiters end normally.
    void Kill(bool complete = false) const;
    // Jumps to the end values and ends the tween (unless SetAutoKill(false)). Without callbacks, neither
    // onComplete nor the callback steps of a sequence run. An endless tween ends its current loop.
    void Complete(bool withCallbacks = true) const;
    void Pause() const;
    void Play() const;
    // From the start values again (with the delay unless told otherwise), playing.
    void Restart(bool includeDelay = true) const;

    // A task that ends when the tween completes or is killed. When `token` fires first the tween is
    // killed and the task ends with OperationCanceledException. An empty or ended tween gives a
    // completed task.
    Task<void> AsTask(CancellationToken token = {}) const;

    // Internal.
    const std::shared_ptr<detail::TweenCore>& Core() const { return _core; }

protected:
    TweenBase() = default;
    explicit TweenBase(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    void DoSetEase(Ease ease, float overshoot, float period);
    void DoSetEase(std::function<float(float)> curve);
    void DoSetDelay(float seconds);
    void DoSetLoops(int loops, LoopType type);
    void DoSetUnscaled(bool unscaled);
    void DoSetRelative(bool relative);
    void DoSetSnapping(bool snapping);
    void DoSetAutoKill(bool autoKill);
    void DoSetTarget(const void* target);
    void DoSetLink(SceneObject& object, LinkBehaviour behaviour);
    void DoSetCallback(int which, std::function<void()> callback);

    std::shared_ptr<detail::TweenCore> _core;
};

// The settings of a tween or sequence, made before it starts (they return the handle for chaining).
template <class Self>
class TweenSettings : public TweenBase {
public:
    // Unset means the default curve (kDefaultEase; linear for sequences).
    Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0) {
        DoSetEase(ease, overshoot, period);
        return Me();
    }
    // A curve of its own: normalised time 0..1 to progress.
    Self& SetEase(std::function<float(float)> curve) {
        DoSetEase(std::move(curve));
        return Me();
    }
    // Seconds before the tween starts (and reads its start value). Negative counts as 0.
    Self& SetDelay(float seconds) {
        DoSetDelay(seconds);
        return Me();
    }
    // `loops` plays (-1: endless; 0 counts as 1). Inside a sequence an endless tween plays once.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        DoSetLoops(loops, type);
        return Me();
    }
    // Advance by the unscaled frame time, so that the tween plays while the time scale is 0. Only
    // the outermost sequence's setting counts for what it holds.
    Self& SetUnscaled(bool unscaled = true) {
        DoSetUnscaled(unscaled);
        return Me();
    }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) {
        DoSetRelative(relative);
        return Me();
    }
    // Round the written values to whole numbers.
    Self& SetSnapping(bool snapping = true) {
        DoSetSnapping(snapping);
        return Me();
    }
    // false: a completed tween stays (at its end values) until killed, and can be restarted.
    Self& SetAutoKill(bool autoKill) {
        DoSetAutoKill(autoKill);
        return Me();
    }
    // Tags the tween for TweenSystem's calls by target. Shortcuts tag their target themselves.
    Self& SetTarget(const void* target) {
        DoSetTarget(target);
        return Me();
    }
    // Binds the tween to `object`'s life (see LinkBehaviour).
    Self& SetLink(SceneObject& object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) {
        DoSetLink(object, behaviour);
        return Me();
    }
    // When the tween starts (after its delay, once the start value is read).
    Self& OnStart(std::function<void()> callback) { return Callback(0, std::move(callback)); }
    // After each step's value is written.
    Self& OnUpdate(std::function<void()> callback) { return Callback(1, std::move(callback)); }
    // When a loop ends.
    Self& OnStepComplete(std::function<void()> callback) { return Callback(2, std::move(callback)); }
    Self& OnComplete(std::function<void()> callback) { return Callback(3, std::move(callback)); }
    // When the tween ends for any reason (completed, killed, its target or link gone).
    Self& OnKill(std::function<void()> callback) { return Callback(4, std::move(callback)); }

protected:
    using TweenBase::TweenBase;

private:
    Self& Me() { return static_cast<Self&>(*this); }
    Self& Callback(int which, std::function<void()> callback) {
        DoSetCallback(which, std::move(callback));
        return Me();
    }
};

// A handle to a tween of one value (see Tweens.h and TransformTweens.h for the ways to make one) or to
// a sequence seen as a tween.
class Tween final : public TweenSettings<Tween> {
public:
    Tween() = default;
    // Internal: wraps a core made by the factories.
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}
};

}  // namespace engine
