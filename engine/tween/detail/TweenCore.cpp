/*
 * Plays one tween or sequence: elapsed time becomes a loop index and a place in that loop, which
 * is eased and written through the driver or spread over a sequence's children. Update deals with
 * delay and start, then GotoElapsed and ApplyLoop do the move; a sequence goes on through
 * SequenceApply and SequenceGoto to its children's GotoLocal, which leads back to GotoElapsed.
 * Callbacks run in the middle of this and may kill, restart or jump the same tween. So a move
 * takes a number from `moves`, and the outer steps stop once that number or `active` has changed.
 */
#include "engine/tween/detail/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine::detail {

TweenCore::TweenCore(TweenKind tweenKind) : kind(tweenKind) {
    if (FrameLoop* loop = FrameLoop::TryCurrent()) createdFrame = loop->Time().frameCount;
}

TweenCore::~TweenCore() = default;

// An exception is logged here and goes no further, so one failing callback does not stop the step
// or the tweens after it.
void TweenCore::Invoke(const std::function<void()>& callback, const char* what) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("Tween: the ") + what + " callback failed: " + e.what());
    }
}

double TweenCore::FullDuration() const {
    const int count = EffectiveLoops();
    // An endless tween counts as one loop: delay 1 and duration 2 give 7 seconds for three loops
    // and 3 for endless.
    return delay + duration * (count < 1 ? 1 : count);
}

float TweenCore::Evaluate(double t01) const {
    const auto t = static_cast<float>(t01);
    if (customEase) return customEase(t);
    // A sequence without an ease runs linearly, so its children's own curves are not bent a second
    // time.
    if (ease == Ease::Unset && kind == TweenKind::Sequence) return t;
    return EvaluateEase(ease, t, overshoot, period);
}

void TweenCore::Update(double seconds) {
    if (!active || !playing || complete) return;
    if (!delayDone) {
        delayElapsed += seconds;
        // The tolerance keeps rounding in the summed frame times from costing an extra frame.
        if (delayElapsed + kTolerance < delay) return;
        // Time beyond the delay goes into the tween: with delay 0.5, 0.48 waited and a step of
        // 0.05, it plays 0.03 seconds at once.
        seconds = std::max(0.0, delayElapsed - delay);
        delayElapsed = delay;
        delayDone = true;
    }
    if (!started && !Startup(true)) return;
    // onStart may have paused or killed the tween.
    if (!active || !playing) return;
    GotoElapsed(elapsed + seconds, true, false);
}

bool TweenCore::Startup(bool callbacks) {
    started = true;
    locked = true;
    bool ok = true;
    if (driver) {
        try {
            // A guard that was never set passes; one that was set and whose component has died
            // fails the start before the getter is called.
            ok = !(driver->guard.Unchecked() && !driver->guard.IsAlive()) && driver->Start(*this);
        } catch (const std::exception& e) {
            Log::Error(std::string("Tween: reading the start value failed: ") + e.what());
            ok = false;
        }
    }
    if (!ok) {
        TweenSystem::LogMessage(TweenLogLevel::Verbose, "Tween: killed at its start, its target is gone.");
        // A nested tween is not killed on its own, so the rest of its sequence plays on.
        if (!parent) KillInner();
        return false;
    }
    if (callbacks) Invoke(onStart, "start");
    return active;
}

void TweenCore::GotoElapsed(double time, bool callbacks, bool forceComplete) {
    const int count = EffectiveLoops();
    const bool endless = count < 0;
    const double total = endless ? std::numeric_limits<double>::infinity() : duration * count;
    time = std::max(0.0, time);
    // A zero duration counts as finished at once, which also keeps it away from the divisions
    // below.
    const bool finished = forceComplete || duration <= 0 || (!endless && time + kTolerance >= total);
    int loopIndex = 0;
    double t01 = 1;
    if (finished) {
        if (endless) {
            // Completing an endless tween ends its current loop: duration 2 and elapsed 5 give
            // loop 2 and time 6.
            loopIndex = duration > 0 ? static_cast<int>(std::floor((elapsed + kTolerance) / duration)) : 0;
            time = (loopIndex + 1) * duration;
        } else {
            loopIndex = std::max(count, 1) - 1;
            time = total;
        }
    } else {
        // With duration 2, time 5 gives loop 2 and t01 0.5. A time a hair below 4 already counts
        // as loop 2; its slightly negative remainder is clamped to 0.
        loopIndex = static_cast<int>(std::floor((time + kTolerance) / duration));
        t01 = std::clamp((time - loopIndex * duration) / duration, 0.0, 1.0);
    }
    const bool forward = time >= elapsed;
    elapsed = time;
    const std::uint32_t move = ++moves;
    // Pausing is no interruption: the current move runs to its end and the following frames stand
    // still.
    auto interrupted = [this, move] { return !active || moves != move; };
    ApplyLoop(loopIndex, t01, callbacks);
    if (interrupted()) return;
    if (callbacks) Invoke(onUpdate, "update");
    if (interrupted()) return;
    const int reached = finished ? (endless ? loopIndex + 1 : std::max(count, 1)) : loopIndex;
    if (forward) {
        // One callback per loop passed, even within one frame: duration 0.1 and a first step of
        // 0.35 give three. The count is raised first so that the callback reads it with its loop
        // included. Moving back resets it silently.
        while (completedLoops < reached) {
            ++completedLoops;
            if (callbacks) Invoke(onStepComplete, "step complete");
            if (interrupted()) return;
        }
    } else {
        completedLoops = reached;
    }
    if (!finished) {
        // A sequence may move a finished child back into its range, which must then be able to
        // complete again.
        complete = false;
        return;
    }
    if (complete) return;
    complete = true;
    if (callbacks) Invoke(onComplete, "complete");
    // Nested tweens stay alive at their end, since a looping or reversed sequence plays them
    // again.
    if (!parent && autoKill && active) KillInner();
}

void TweenCore::ApplyLoop(int loopIndex, double t01, bool callbacks) {
    if (kind == TweenKind::Sequence) {
        SequenceApply(loopIndex, t01, callbacks);
        return;
    }
    if (!driver) return;
    bool ok = false;
    try {
        if (!(driver->guard.Unchecked() && !driver->guard.IsAlive())) {
            // Time is mirrored before easing, so a backward loop retraces the same curve: t01 0.25
            // is eased at 0.75.
            const float progress = Evaluate(LoopBackward(loopIndex) ? 1 - t01 : t01);
            ok = driver->Apply(*this, progress, loopType == LoopType::Incremental ? loopIndex : 0);
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("Tween: writing the value failed: ") + e.what());
    }
    // `ok` is also false after an exception, so a setter that throws ends the tween rather than
    // failing again each frame.
    if (!ok && !parent) {
        TweenSystem::LogMessage(TweenLogLevel::Verbose, "Tween: killed, its target is gone.");
        KillInner();
    }
}

void TweenCore::SequenceApply(int loopIndex, double t01, bool callbacks) {
    const double position = Evaluate(LoopBackward(loopIndex) ? 1 - t01 : t01) * duration;
    const std::uint32_t move = moves;
    // Loop boundaries are played out, not jumped, so that end values and callback steps are not
    // lost. With duration 2 and linear ease, going from 1.5 to 2.5 first moves to 2, rewinds the
    // children, then moves to 0.5.
    while (sequenceLoop < loopIndex) {
        // Finish the loop that ended, then start the next one from its beginning (or, going back
        // and forth, from where the last one stopped).
        SequenceGoto(LoopBackward(sequenceLoop) ? 0 : duration, callbacks);
        if (!active || moves != move) return;
        ++sequenceLoop;
        if (loopType != LoopType::Yoyo) {
            // Last to first: where several children write the same value, the earliest one's start
            // value is written last and stands.
            for (auto it = items.rbegin(); it != items.rend(); ++it) {
                if (it->tween) it->tween->Rewind();
            }
            // Before position 0, so that a callback step at 0 lies ahead again and a move to 0 is
            // not taken for standing still.
            sequencePosition = -1;
        }
    }
    sequenceLoop = loopIndex;
    SequenceGoto(position, callbacks);
}

void TweenCore::SequenceGoto(double position, bool callbacks) {
    const double previous = sequencePosition;
    if (position == previous) return;
    // Whether a callback just run moved the timeline itself (or ended the sequence).
    const std::uint32_t move = moves;
    auto interrupted = [this, move] { return !active || moves != move; };
    // The children's drivers lie apart from them: all asked for at once, their misses overlap.
    for (const SequenceItem& item : items) {
        if (item.tween && item.tween->driver) __builtin_prefetch(item.tween->driver.get());
    }
    if (position > previous) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Children lie scattered in memory: ask for the next one's state while this one runs.
            if (i + 1 < items.size() && items[i + 1].tween) __builtin_prefetch(&items[i + 1].tween->complete);
            SequenceItem& item = items[i];
            if (!item.tween) {
                // The window leaves out the old position and includes the new one: a step at 1
                // runs on the move from 0.9 to 1.0 and not again from 1.0 to 1.1.
                if (callbacks && item.position > previous + kTolerance &&
                    item.position <= position + kTolerance) {
                    // Set before the call so that the timeline stands at this step while its
                    // callback runs.
                    sequencePosition = item.position;
                    Invoke(item.callback, "sequence");
                    if (interrupted()) return;
                }
                continue;
            }
            TweenCore& child = *item.tween;
            if (item.position > position + kTolerance) continue;
            // A child is written once more on the move that passes its end, then left alone, so it
            // does not overwrite later tweens of the same value.
            if (child.complete && previous >= item.position + child.FullDuration()) continue;
            child.GotoLocal(position - item.position, callbacks);
            if (interrupted()) return;
        }
    } else {
        // Backwards in reverse order, so that overlapping children are undone in the opposite
        // order to how they were applied.
        for (std::size_t i = items.size(); i-- > 0;) {
            SequenceItem& item = items[i];
            if (!item.tween) {
                // The mirrored window: a step at 1 waits on the move from 1.1 to 1.0 and runs on
                // the one from 1.0 to 0.9.
                if (callbacks && item.position >= position + kTolerance &&
                    item.position < previous + kTolerance) {
                    sequencePosition = item.position;
                    Invoke(item.callback, "sequence");
                    if (interrupted()) return;
                }
                continue;
            }
            TweenCore& child = *item.tween;
            if (item.position > previous + kTolerance) continue;
            // The child ended before the new position, so its end values still hold.
            if (child.complete && item.position + child.FullDuration() < position - kTolerance) continue;
            child.GotoLocal(position - item.position, callbacks);
            if (interrupted()) return;
        }
    }
    sequencePosition = position;
}

void TweenCore::GotoLocal(double local, bool callbacks) {
    if (!active) return;
    const double time = local - delay;
    if (time < 0) {
        // The timeline has moved back before the child's start. A child already at its start is
        // not written again, which would disturb others using the same value.
        if (started && (elapsed > 0 || complete)) Rewind();
        return;
    }
    // The start value is read when the timeline first reaches the child, so it sees what earlier
    // children wrote. Rewind leaves `started` set, so later loops reuse that value.
    if (!started && !Startup(callbacks)) return;
    const double total = duration * std::max(EffectiveLoops(), 1);
    // Clamped to the child's end: delay 0.5, duration 2 and local 3 give 2.5, cut to 2.
    GotoElapsed(std::min(time, total), callbacks, false);
}

void TweenCore::Rewind() {
    // A tween that has not started has written nothing to undo.
    if (!started) return;
    ++moves;
    if (kind == TweenKind::Sequence) {
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (it->tween) it->tween->Rewind();
        }
        sequencePosition = -1;
        sequenceLoop = 0;
    } else {
        ApplyLoop(0, 0, false);
    }
    elapsed = 0;
    completedLoops = 0;
    complete = false;
}

void TweenCore::CheckLink() {
    if (!hasLink) return;
    SceneObject* object = link.Get();
    if (!object) {
        TweenSystem::LogMessage(TweenLogLevel::Verbose, "Tween: killed with the object it is linked to.");
        KillInner();
        return;
    }
    const bool activeNow = object->ActiveInHierarchy();
    // Acts on changes alone, so a Play called while the object is inactive is not undone in the
    // next frame.
    if (activeNow == linkWasActive) return;
    linkWasActive = activeNow;
    switch (linkBehaviour) {
        case LinkBehaviour::KillOnDestroy:
            break;
        case LinkBehaviour::KillOnDisable:
            if (!activeNow) KillInner();
            break;
        case LinkBehaviour::PauseOnDisable:
            if (!activeNow) playing = false;
            break;
        case LinkBehaviour::PauseOnDisablePlayOnEnable:
            playing = activeNow;
            break;
    }
}

void TweenCore::Kill(bool completeFirst) {
    if (!active) return;
    if (parent) {
        TweenSystem::LogMessage(TweenLogLevel::Warnings,
                                "Tween: a tween inside a sequence is controlled by its sequence.");
        return;
    }
    if (completeFirst) {
        Complete(true);
        // Completing usually ends the tween already; one kept with SetAutoKill(false) is still
        // active and ends below.
        if (!active) return;
    }
    KillInner();
}

void TweenCore::KillInner() {
    if (!active) return;
    // Cleared before onKill, so a Kill from inside that callback returns at once. The items stay
    // in place, since a move further up the call stack may still be walking them; Release drops
    // them later.
    active = false;
    playing = false;
    for (SequenceItem& item : items) {
        if (item.tween) item.tween->KillInner();
    }
    Invoke(onKill, "kill");
    // Set after onKill, so the tween's own cleanup has run before its awaiters are told.
    if (done) done->TrySetResult();
}

void TweenCore::Complete(bool withCallbacks) {
    if (!active || complete) return;
    if (parent) {
        TweenSystem::LogMessage(TweenLogLevel::Warnings,
                                "Tween: a tween inside a sequence is controlled by its sequence.");
        return;
    }
    delayDone = true;
    delayElapsed = delay;
    // The start value is still read when completing early, as the driver may need it to work out
    // the end.
    if (!started && !Startup(withCallbacks)) return;
    if (!active) return;
    // The current time is passed because an endless tween finds its current loop from it.
    GotoElapsed(elapsed, withCallbacks, true);
}

void TweenCore::Pause() {
    if (!active) return;
    if (parent) {
        TweenSystem::LogMessage(TweenLogLevel::Warnings,
                                "Tween: a tween inside a sequence is controlled by its sequence.");
        return;
    }
    playing = false;
}

void TweenCore::Play() {
    if (!active) return;
    if (parent) {
        TweenSystem::LogMessage(TweenLogLevel::Warnings,
                                "Tween: a tween inside a sequence is controlled by its sequence.");
        return;
    }
    playing = true;
}

void TweenCore::Restart(bool includeDelay) {
    if (!active) return;
    if (parent) {
        TweenSystem::LogMessage(TweenLogLevel::Warnings,
                                "Tween: a tween inside a sequence is controlled by its sequence.");
        return;
    }
    Rewind();
    // Repeats the resets of Rewind, which returns early for a tween that has not started.
    // `started` is kept, so neither the start value is read nor onStart run a second time.
    ++moves;
    elapsed = 0;
    completedLoops = 0;
    complete = false;
    sequencePosition = -1;
    sequenceLoop = 0;
    delayElapsed = 0;
    delayDone = !includeDelay;
    playing = true;
}

// Leaves an empty shell that handles can still query. Children are released through here because
// the system's list no longer holds them.
void TweenCore::Release() {
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
    customEase = nullptr;
    driver.reset();
    for (SequenceItem& item : items) {
        if (item.tween) item.tween->Release();
    }
    items.clear();
    link.Reset();
}

}  // namespace engine::detail
