/*
 * Runs each frame as a sequence of hook lists and keeps the clock values those hooks read.
 * RunFrame advances the times, runs the two early stages, then zero or more rounds of the three
 * fixed stages, then the rest in enum order. Each stage has a vector sorted by order; while it
 * runs, additions wait in a second vector and removals are only flags, and MergePending applies
 * both afterwards. Live loops are chained through _previous, with g_current pointing at the
 * newest.
 */
#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

FrameLoop* g_current = nullptr;

std::int64_t SteadyTicks() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Fixed steps are taken when the accumulated time holds a step up to this tolerance, so that
// 0.02 s frames give one step each despite binary rounding.
constexpr double kFixedStepTolerance = 1e-9;

}  // namespace

FrameLoop::FrameLoop(FrameLoopOptions options) : _options(options) {
    _time.fixedDeltaTime = options.fixedDeltaTime;
    _time.maximumDeltaTime = options.maximumDeltaTime;
    // Both marks share one reading, so the first measured frame counts from construction.
    _startRealTicks = _lastRealTicks = SteadyTicks();
    _previous = g_current;
    g_current = this;
}

FrameLoop::~FrameLoop() {
    if (g_current == this) g_current = _previous;
}

FrameLoop& FrameLoop::Current() {
    ENGINE_ASSERT(g_current != nullptr, "no frame loop exists");
    return *g_current;
}

FrameLoop* FrameLoop::TryCurrent() {
    return g_current;
}

FrameLoop::HookId FrameLoop::AddHook(FrameStage stage, int order, std::function<void()> hook) {
    ENGINE_ASSERT(stage != FrameStage::Count, "not a frame stage");
    StageHooks& s = _stages[static_cast<int>(stage)];
    HookId id = _nextId++;
    Hook entry{id, order, std::move(hook)};
    // Inserting now could reallocate the vector and move the callable that RunStage is executing.
    if (s.running) {
        s.pending.push_back(std::move(entry));
    } else {
        // upper_bound lands behind equal orders: with 0, 100, 100 present, a new 100 goes to index
        // 3 and a 50 to index 1.
        auto at = std::upper_bound(s.hooks.begin(), s.hooks.end(), order,
                                   [](int o, const Hook& h) { return o < h.order; });
        s.hooks.insert(at, std::move(entry));
    }
    return id;
}

void FrameLoop::RemoveHook(HookId id) {
    for (StageHooks& s : _stages) {
        for (Hook& h : s.hooks) {
            if (h.id == id) {
                // A hook may remove itself from inside its own call, so the entry must outlive
                // that call and the indices must not shift.
                h.removed = true;
                s.hasRemoved = true;
                if (!s.running) MergePending(s);
                return;
            }
        }
        auto pending =
            std::find_if(s.pending.begin(), s.pending.end(), [id](const Hook& h) { return h.id == id; });
        if (pending != s.pending.end()) {
            s.pending.erase(pending);
            return;
        }
    }
}

void FrameLoop::MergePending(StageHooks& s) {
    if (s.hasRemoved) {
        std::erase_if(s.hooks, [](const Hook& h) { return h.removed; });
        s.hasRemoved = false;
    }
    // Taken in the order they were added, which keeps hooks of equal order in that order.
    for (Hook& h : s.pending) {
        auto at = std::upper_bound(s.hooks.begin(), s.hooks.end(), h.order,
                                   [](int o, const Hook& e) { return o < e.order; });
        s.hooks.insert(at, std::move(h));
    }
    s.pending.clear();
}

void FrameLoop::RunStage(FrameStage stage) {
    StageHooks& s = _stages[static_cast<int>(stage)];
    _stage = stage;
    s.running = true;
    // Index loop: hooks added meanwhile wait in `pending`, removed ones are only flagged.
    for (std::size_t i = 0; i < s.hooks.size(); ++i) {
        // Also skips a hook that an earlier one removed during this same pass.
        if (s.hooks[i].removed) continue;
        try {
            s.hooks[i].call();
        } catch (const std::exception& e) {
            // A failing facility must not stop the frame; the facilities log with more context themselves.
            Log::Exception(e);
        }
    }
    s.running = false;
    MergePending(s);
}

void FrameLoop::RunFrame() {
    std::int64_t now = SteadyTicks();
    double real = static_cast<double>(now - _lastRealTicks) * 1e-9;
    _lastRealTicks = now;
    RunFrame(_options.fixedFrameTime ? _options.frameTime : real);
}

void FrameLoop::RunFrame(double unscaledDeltaTime) {
    ENGINE_ASSERT(!InFrame(), "RunFrame called from inside a frame");
    // Negative input becomes 0, and so does NaN, because the comparison fails and max returns its
    // first argument.
    double raw = std::max(0.0, unscaledDeltaTime);
    ++_time.frameCount;
    _time.unscaledDeltaTime = raw;
    _time.unscaledTime += raw;
    if (_options.fixedFrameTime) {
        _time.realtimeSinceStartup += raw;
    } else {
        _time.realtimeSinceStartup = static_cast<double>(SteadyTicks() - _startRealTicks) * 1e-9;
    }
    // The cap applies before the scale: a 2 s frame with a maximum of 0.5 and a scale of 2
    // advances scaled time by 1 s, while unscaled time gets the full 2 s.
    double scaled = std::min(raw, _time.maximumDeltaTime) * _time.timeScale;
    _time.deltaTime = scaled;
    _time.time += scaled;
    _time.timeSinceLevelLoad += scaled;

    RunStage(FrameStage::PlatformEvents);
    RunStage(FrameStage::EarlyUpdate);

    _fixedAccumulator += scaled;
    // Copied once, so a fixed delta changed by a hook during the steps takes effect from the next
    // frame.
    const double step = _time.fixedDeltaTime;
    const double frameDelta = _time.deltaTime;
    const double frameTime = _time.time;
    // With a step of 0.02, an accumulated 0.05 gives two steps and carries 0.01 over. A step of 0
    // would never use up the time, hence the first test.
    while (step > 0 && _fixedAccumulator + kFixedStepTolerance >= step) {
        _fixedAccumulator -= step;
        _time.fixedTime += step;
        _time.inFixedStep = true;
        _time.deltaTime = step;
        _time.time = _time.fixedTime;
        RunStage(FrameStage::FixedUpdate);
        RunStage(FrameStage::FixedTriggers);
        RunStage(FrameStage::FixedAwaiters);
        _time.inFixedStep = false;
        _time.deltaTime = frameDelta;
        _time.time = frameTime;
    }
    // The tolerance lets a step start slightly early, which can leave a tiny negative remainder.
    if (_fixedAccumulator < 0) _fixedAccumulator = 0;

    // Relies on Start directly following the fixed stages in the enum.
    for (int s = static_cast<int>(FrameStage::Start); s < static_cast<int>(FrameStage::Count); ++s) {
        RunStage(static_cast<FrameStage>(s));
    }
    _stage = FrameStage::Count;
}

void FrameLoop::SetTimeScale(double scale) {
    // Written as a negation so that NaN is refused too. A scale of 0 stops scaled time and fixed
    // steps while unscaled time goes on.
    if (!(scale >= 0) || std::isinf(scale)) {
        throw ArgumentOutOfRangeException("Time scale must be a finite value of 0 or more, got " +
                                          std::to_string(scale));
    }
    _time.timeScale = scale;
}

void FrameLoop::SetFixedDeltaTime(double seconds) {
    if (!(seconds > 0)) throw ArgumentOutOfRangeException("Fixed delta time must be positive");
    _time.fixedDeltaTime = seconds;
}

// Only records the request; a later call replaces the exit code but not a reason already set.
void FrameLoop::RequestQuit(int exitCode, std::string reason) {
    _quitRequested = true;
    _exitCode = exitCode;
    if (_quitReason.empty()) _quitReason = std::move(reason);
}

}  // namespace engine
