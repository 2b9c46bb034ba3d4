#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

namespace detail {
class TweenCore;
}

// Runs every tween and sequence not nested in another. An engine system: at FrameStage::Tweens
// (HookOrder::Tweens) each tween reads its link, then advances by the frame's scaled or unscaled time.
// A tween's time runs from the frame it was made in: one made before the Tweens stage starts there
// (reading its start value) without advancing; one made later, by a callback of this stage included,
// first advances in the next frame. Main thread only.
class TweenSystem {
public:
    explicit TweenSystem(FrameLoop& loop);
    // Ends every tween without callbacks (their awaiters end cancelled).
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The system created last and still alive; asserts that one exists.
    static TweenSystem& Current();
    static TweenSystem* TryCurrent();

    // --- By target (the object a tween was tagged with, see Tween::SetTarget). Each returns the number
    // of tweens it reached. Tweens nested in sequences are reached through their sequence only.
    // Kills the target's tweens, completing them first (with their callbacks) when `complete`.
    int Kill(const void* target, bool complete = false);
    // Jumps the target's tweens to their end; `withCallbacks` false skips onComplete and the callback
    // steps of sequences.
    int Complete(const void* target, bool withCallbacks = true);
    int Pause(const void* target);
    int Play(const void* target);
    // True when the target has a live tween (playing or paused).
    bool IsTweening(const void* target) const;
    int KillAll(bool complete = false);
    // Live tweens not nested in sequences.
    int ActiveCount() const;

    // Which tween messages reach the log; process-wide (Warnings at start).
    static void SetLogLevel(TweenLogLevel level);
    static TweenLogLevel LogLevel();
    // Logs `message` when `level` passes the log level.
    static void LogMessage(TweenLogLevel level, std::string_view message);

    // Internal: takes a new tween into the running list.
    void Add(std::shared_ptr<detail::TweenCore> core);

private:
    void Update();
    template <class F>
    int ForTarget(const void* target, F&& action);

    FrameLoop& _loop;
    FrameLoop::HookId _hook = 0;
    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
    std::vector<std::shared_ptr<detail::TweenCore>> _added;  // made while the list is being walked
    bool _updating = false;
    TweenSystem* _previous = nullptr;
};

}  // namespace engine
