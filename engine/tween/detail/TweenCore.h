#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/detail/FramePool.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

// The state of one tween or sequence, shared by its handles and the tween system. Private to the
// tween module.
namespace engine::detail {

class TweenCore;

// What a tween animates: reads the start when the tween starts, writes the value at each step.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // Reads the start value (and makes relative ends absolute). False when the target is gone.
    virtual bool Start(const TweenCore& core) = 0;
    // Writes the value at eased progress `progress`, `loops` whole changes on (incremental loops).
    // False when the target is gone.
    virtual bool Apply(const TweenCore& core, float progress, int loops) = 0;

    // When set, the tween stops touching its target once this component is destroyed.
    Ref<Component> guard;

    // Drivers come and go with every tween (a floating number makes two): kept on free lists.
    static void* operator new(std::size_t size) { return AllocateFrame(size); }
    static void operator delete(void* block, std::size_t size) noexcept { FreeFrame(block, size); }
};

enum class TweenKind : std::uint8_t { Tweener, Sequence };

struct SequenceItem {
    double position = 0;
    std::shared_ptr<TweenCore> tween;  // or a callback
    std::function<void()> callback;
};

class TweenCore {
public:
    // Completion is judged with this slack: summed frame times fall a hair short of exact sums, and
    // float durations are a hair off their decimal values.
    static constexpr double kTolerance = 1e-5;

    explicit TweenCore(TweenKind tweenKind);
    ~TweenCore();

    // --- Driven by the tween system (root tweens) and by sequences (nested ones).
    // Advances a root tween by `seconds`, after its delay.
    void Update(double seconds);
    // Puts a nested tween at `local` seconds from its insertion point (its delay included).
    void GotoLocal(double local, bool callbacks);
    // Back to the start values of a nested tween (for restarting loops of its sequence).
    void Rewind();
    // Reads the link's object and acts on its state; may kill or pause.
    void CheckLink();

    // --- Control.
    void Kill(bool complete);
    void Complete(bool withCallbacks);
    void Pause();
    void Play();
    void Restart(bool includeDelay);

    // --- Settings and facts.
    double FullDuration() const;  // delay + duration x loops (one loop for an endless nested tween)
    double LoopDuration() const { return duration; }
    int EffectiveLoops() const { return loops < 0 && parent ? 1 : loops; }
    float Evaluate(double t01) const;
    bool IsNested() const { return parent != nullptr; }
    // Ends the tween now: kills its children, calls onKill, ends its awaiters.
    void KillInner();
    // Frees callbacks, targets and children once the tween is over for good.
    void Release();
    // Calls `callback`, logging what it throws (the tween goes on).
    static void Invoke(const std::function<void()>& callback, const char* what);

    // What every step reads comes first: the flags, times, driver and children fill the first two cache
    // lines of the state, and the two callbacks tested for presence follow in the third. A frame of many
    // short tweens (floating numbers) is bound by the memory it touches, not by the arithmetic.
    TweenKind kind;
    bool active = true;   // not killed
    bool playing = true;  // not paused
    bool started = false;
    bool delayDone = false;
    bool complete = false;
    bool unscaled = false;
    bool autoKill = true;
    bool hasLink = false;
    bool linkWasActive = true;
    bool relative = false;
    bool snapping = false;
    bool locked = false;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;
    int loops = 1;  // -1: endless
    int completedLoops = 0;
    int sequenceLoop = 0;
    // Counts the jumps of the tween's time (steps, completes, rewinds). A callback that made one (a
    // sequence completing itself from one of its callbacks) has done the rest, so the step it
    // interrupted stops there.
    std::uint32_t moves = 0;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    double delay = 0;
    double duration = 0;
    double delayElapsed = 0;
    double elapsed = 0;            // after the delay, over all loops
    double sequencePosition = -1;  // -1: before everything (callbacks at 0 still to come)
    std::int64_t createdFrame = 0;
    TweenCore* parent = nullptr;
    std::unique_ptr<TweenDriver> driver;
    // Sequences.
    std::vector<SequenceItem, FramePoolAllocator<SequenceItem>>
        items;  // by position, equal positions in the order added
    // Read (for presence) at every step.
    std::function<void()> onUpdate;
    std::function<float(float)> customEase;

    const void* target = nullptr;
    Ref<SceneObject> link;
    std::function<void()> onStart, onStepComplete, onComplete, onKill;
    std::optional<TaskCompletionSource<void>> done;
    double lastTweenPosition = 0;

private:
    // Starts: reads start values and calls onStart. False when the target is gone (the tween is killed).
    bool Startup(bool callbacks);
    // Puts the tween at `time` seconds after its delay (clamped to its full length) and writes its value.
    void GotoElapsed(double time, bool callbacks, bool forceComplete);
    void ApplyLoop(int loopIndex, double t01, bool callbacks);
    void SequenceApply(int loopIndex, double t01, bool callbacks);
    void SequenceGoto(double position, bool callbacks);
    bool LoopBackward(int loopIndex) const { return loopType == LoopType::Yoyo && loopIndex % 2 == 1; }
};

}  // namespace engine::detail
