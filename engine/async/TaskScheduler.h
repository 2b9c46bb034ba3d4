#pragma once

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/async/detail/Waiter.h"
#include "engine/core/FrameLoop.h"

namespace engine {

class ThreadPool;

namespace detail {
class PromiseBase;
}

// The clocks a delay can follow.
enum class DelayType : std::uint8_t {
    Scaled,    // deltaTime: stands still while the time scale is 0
    Unscaled,  // unscaledDeltaTime
    Realtime,  // realtimeSinceStartup
};

// Resumes suspended tasks on the main thread at the awaiter points of the frame: EarlyUpdate,
// FixedAwaiters (once per fixed step), UpdateAwaiters and EndOfFrame. An engine system: created by
// engine::Engine with the frame loop. On destruction it destroys the frames of every task still
// suspended (their locals are destroyed, nothing more of them runs).
class TaskScheduler {
public:
    explicit TaskScheduler(FrameLoop& loop);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // The scheduler created last and still alive; asserts that one exists.
    static TaskScheduler& Current();
    static TaskScheduler* TryCurrent();

    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }
    FrameLoop& Loop() const { return _loop; }

    // Tasks started and not finished (suspended somewhere), for diagnostics and tests.
    std::size_t LiveTaskCount() const { return _liveCount; }
    // Awaits queued at `stage` (cancelled ones included until they are dropped).
    std::size_t QueuedCount(FrameStage stage) const;

    // The pool behind RunOnThreadPool, started at first use.
    ThreadPool& Pool();
    // Returns once the pool, when started, has no job queued or running: the tasks awaiting them resume
    // at the next frame's PlatformEvents point.
    void WaitForPool();

    // The clock of `type` as the frame sees it (the frame's scaled time also inside a fixed step).
    double Now(DelayType type) const;
    // Frame count; inside fixed steps, the count of fixed steps run so far.
    std::int64_t StageCounter(FrameStage stage) const;

    // --- used by the awaitables ---
    // Throws ArgumentException unless `stage` is one of the four awaiter points.
    static void CheckStage(FrameStage stage);
    // Queues `handle` for the next run of `stage`; `nextFrame` skips a run still due in this frame.
    void Schedule(FrameStage stage, std::coroutine_handle<> handle, bool nextFrame);
    void Schedule(FrameStage stage, detail::Waiter& waiter, bool nextFrame);
    // Any thread: resumes the waiter of (slot, generation) as cancelled at the next awaiter point.
    void RequestCancel(std::uint32_t slot, std::uint32_t generation);
    std::uint32_t AllocateSlot(detail::Waiter& waiter);
    void FreeSlot(std::uint32_t slot) noexcept;

    void Track(detail::PromiseBase& promise) noexcept;
    void Untrack(detail::PromiseBase& promise) noexcept;

private:
    static constexpr std::uint32_t kHandle = 0xFFFFFFFFu;     // ptr is a coroutine handle
    static constexpr std::uint32_t kUnwatched = 0xFFFFFFFEu;  // ptr is a waiter without slot

    struct Entry {
        void* ptr;
        std::uint32_t slot;
        std::uint32_t generation;
    };
    struct StageQueue {
        std::vector<Entry> queued;    // resumed at the next run
        std::vector<Entry> deferred;  // resumed at the run after that (a run still due this frame)
    };
    struct Slot {
        detail::Waiter* waiter = nullptr;
        std::uint32_t generation = 0;
    };
    struct CancelRequest {
        std::uint32_t slot;
        std::uint32_t generation;
    };

    static int QueueIndex(FrameStage stage);
    void RunStage(FrameStage stage);
    void Push(FrameStage stage, Entry entry, bool nextFrame);
    void DrainCancellations();
    void EndCancelledFixedWaits();
    void AbortLiveTasks();

    FrameLoop& _loop;
    std::thread::id _mainThread;
    StageQueue _queues[4];
    std::vector<Entry> _running;
    std::vector<FrameLoop::HookId> _hooks;
    std::int64_t _fixedSteps = 0;
    std::int64_t _fixedStepsAtFrameStart = 0;
    double _frameScaledTime = 0;

    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::mutex _cancelMutex;
    std::vector<CancelRequest> _cancelRequests;
    std::vector<CancelRequest> _cancelScratch;
    std::atomic<bool> _cancelPending{false};

    detail::PromiseBase* _live = nullptr;  // intrusive list of running task frames
    std::size_t _liveCount = 0;
    bool _shuttingDown = false;

    std::unique_ptr<ThreadPool> _pool;
    std::mutex _poolMutex;
    TaskScheduler* _previous = nullptr;
};

}  // namespace engine
