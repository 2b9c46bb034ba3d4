#include "engine/async/TaskScheduler.h"

#include <atomic>
#include <exception>

#include "engine/async/Task.h"
#include "engine/async/ThreadPool.h"
#include "engine/core/Assert.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Read from worker threads (tasks made there are not tracked), written on the main thread.
std::atomic<TaskScheduler*> g_scheduler{nullptr};

constexpr FrameStage kAwaiterStages[4] = {FrameStage::EarlyUpdate, FrameStage::FixedAwaiters,
                                          FrameStage::UpdateAwaiters, FrameStage::EndOfFrame};

void ResumeLogged(std::coroutine_handle<> handle) {
    // Task coroutines keep their exceptions; other coroutine types awaiting our awaitables may not.
    try {
        handle.resume();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

}  // namespace

TaskScheduler::TaskScheduler(FrameLoop& loop) : _loop(loop), _mainThread(std::this_thread::get_id()) {
    for (FrameStage stage : kAwaiterStages) {
        _hooks.push_back(_loop.AddHook(stage, HookOrder::Awaiters, [this, stage] { RunStage(stage); }));
    }
    _running.reserve(64);
    _previous = g_scheduler.load();
    g_scheduler.store(this);
}

TaskScheduler::~TaskScheduler() {
    _shuttingDown = true;
    // Workers may still write results into suspended frames: stop them first.
    _pool.reset();
    AbortLiveTasks();
    for (StageQueue& q : _queues) {
        q.queued.clear();
        q.deferred.clear();
    }
    // Frames whose handles are still held elsewhere outlive the scheduler; so may their waiters.
    for (Slot& s : _slots) {
        if (s.waiter) s.waiter->Detach();
    }
    for (FrameLoop::HookId id : _hooks) _loop.RemoveHook(id);
    if (g_scheduler.load() == this) g_scheduler.store(_previous);
}

TaskScheduler& TaskScheduler::Current() {
    TaskScheduler* scheduler = g_scheduler.load();
    ENGINE_ASSERT(scheduler != nullptr, "no task scheduler exists");
    return *scheduler;
}

TaskScheduler* TaskScheduler::TryCurrent() {
    return g_scheduler.load();
}

ThreadPool& TaskScheduler::Pool() {
    std::lock_guard lock(_poolMutex);
    if (!_pool) _pool = std::make_unique<ThreadPool>();
    return *_pool;
}

void TaskScheduler::WaitForPool() {
    ThreadPool* pool = nullptr;
    {
        std::lock_guard lock(_poolMutex);
        pool = _pool.get();
    }
    if (pool) pool->WaitIdle();
}

int TaskScheduler::QueueIndex(FrameStage stage) {
    switch (stage) {
        case FrameStage::EarlyUpdate:
            return 0;
        case FrameStage::FixedAwaiters:
            return 1;
        case FrameStage::UpdateAwaiters:
            return 2;
        case FrameStage::EndOfFrame:
            return 3;
        default:
            return -1;
    }
}

void TaskScheduler::CheckStage(FrameStage stage) {
    if (QueueIndex(stage) < 0) {
        throw ArgumentException(
            "Tasks can wait only at EarlyUpdate, FixedAwaiters, UpdateAwaiters or EndOfFrame");
    }
}

std::size_t TaskScheduler::QueuedCount(FrameStage stage) const {
    int index = QueueIndex(stage);
    if (index < 0) return 0;
    return _queues[index].queued.size() + _queues[index].deferred.size();
}

double TaskScheduler::Now(DelayType type) const {
    const FrameTime& time = _loop.Time();
    switch (type) {
        case DelayType::Scaled:
            return time.inFixedStep ? _frameScaledTime : time.time;
        case DelayType::Unscaled:
            return time.unscaledTime;
        case DelayType::Realtime:
            return time.realtimeSinceStartup;
    }
    return time.time;
}

std::int64_t TaskScheduler::StageCounter(FrameStage stage) const {
    return stage == FrameStage::FixedAwaiters ? _fixedSteps : _loop.Time().frameCount;
}

void TaskScheduler::Push(FrameStage stage, Entry entry, bool nextFrame) {
    StageQueue& q = _queues[QueueIndex(stage)];
    // A run of `stage` still due in this frame would not be the next frame's: wait for the one after.
    // The fixed stage's "next" is simply its next run (the next fixed step).
    const FrameStage current = _loop.CurrentStage();
    if (nextFrame && stage != FrameStage::FixedAwaiters && _loop.InFrame() &&
        static_cast<int>(stage) > static_cast<int>(current)) {
        q.deferred.push_back(entry);
    } else {
        q.queued.push_back(entry);
    }
}

void TaskScheduler::Schedule(FrameStage stage, std::coroutine_handle<> handle, bool nextFrame) {
    Push(stage, Entry{handle.address(), kHandle, 0}, nextFrame);
}

void TaskScheduler::Schedule(FrameStage stage, detail::Waiter& waiter, bool nextFrame) {
    if (waiter.slot == detail::Waiter::kNoSlot) {
        Push(stage, Entry{&waiter, kUnwatched, 0}, nextFrame);
    } else {
        Push(stage, Entry{&waiter, waiter.slot, waiter.generation}, nextFrame);
    }
}

void TaskScheduler::RunStage(FrameStage stage) {
    DrainCancellations();
    StageQueue& q = _queues[QueueIndex(stage)];
    if (stage == FrameStage::EarlyUpdate) {
        _frameScaledTime = _loop.Time().time;
        _fixedStepsAtFrameStart = _fixedSteps;
    }
    if (stage == FrameStage::FixedAwaiters) ++_fixedSteps;
    // Without a fixed step this frame (time scale 0, short frames), cancelled fixed-step waits still end.
    if (stage == FrameStage::UpdateAwaiters && _fixedSteps == _fixedStepsAtFrameStart)
        EndCancelledFixedWaits();
    // Awaits made while this runs land in the fresh `queued` and wait for the next run.
    _running.swap(q.queued);
    for (std::size_t i = 0; i < _running.size(); ++i) {
        const Entry entry = _running[i];
        if (entry.slot == kHandle) {
            ResumeLogged(std::coroutine_handle<>::from_address(entry.ptr));
            continue;
        }
        auto* waiter = static_cast<detail::Waiter*>(entry.ptr);
        if (entry.slot != kUnwatched) {
            // A cancelled or otherwise resumed waiter has given its slot back: drop the stale entry.
            if (entry.slot >= _slots.size() || _slots[entry.slot].generation != entry.generation) continue;
        }
        if (waiter->watchedToken && waiter->watchedToken->IsCancellationRequested()) {
            waiter->canceled = true;
            waiter->Resume();
        } else if (waiter->poll == nullptr || waiter->poll(*waiter)) {
            waiter->Resume();
        } else {
            q.queued.push_back(entry);
        }
    }
    _running.clear();
    if (!q.deferred.empty()) {
        q.queued.insert(q.queued.end(), q.deferred.begin(), q.deferred.end());
        q.deferred.clear();
    }
    DrainCancellations();
}

void TaskScheduler::EndCancelledFixedWaits() {
    StageQueue& q = _queues[QueueIndex(FrameStage::FixedAwaiters)];
    bool any = false;
    for (const Entry& entry : q.queued) {
        if (entry.slot == kHandle) continue;
        auto* waiter = static_cast<detail::Waiter*>(entry.ptr);
        if (entry.slot != kUnwatched &&
            (entry.slot >= _slots.size() || _slots[entry.slot].generation != entry.generation)) {
            continue;
        }
        if (waiter->watchedToken && waiter->watchedToken->IsCancellationRequested()) any = true;
    }
    if (!any) return;
    _running.swap(q.queued);
    for (const Entry& entry : _running) {
        auto* waiter = static_cast<detail::Waiter*>(entry.ptr);
        const bool live = entry.slot == kUnwatched || (entry.slot != kHandle && entry.slot < _slots.size() &&
                                                       _slots[entry.slot].generation == entry.generation);
        if (live && waiter->watchedToken && waiter->watchedToken->IsCancellationRequested()) {
            waiter->canceled = true;
            waiter->Resume();
        } else {
            q.queued.push_back(entry);
        }
    }
    _running.clear();
}

std::uint32_t TaskScheduler::AllocateSlot(detail::Waiter& waiter) {
    std::uint32_t slot;
    if (_freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(_slots.size());
        _slots.push_back(Slot{});
    } else {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    _slots[slot].waiter = &waiter;
    waiter.generation = _slots[slot].generation;
    return slot;
}

void TaskScheduler::FreeSlot(std::uint32_t slot) noexcept {
    Slot& s = _slots[slot];
    s.waiter = nullptr;
    ++s.generation;
    _freeSlots.push_back(slot);
}

void TaskScheduler::RequestCancel(std::uint32_t slot, std::uint32_t generation) {
    std::lock_guard lock(_cancelMutex);
    _cancelRequests.push_back(CancelRequest{slot, generation});
    _cancelPending.store(true, std::memory_order_release);
}

void TaskScheduler::DrainCancellations() {
    while (_cancelPending.load(std::memory_order_acquire)) {
        {
            std::lock_guard lock(_cancelMutex);
            _cancelScratch.swap(_cancelRequests);
            _cancelPending.store(false, std::memory_order_relaxed);
        }
        for (const CancelRequest& request : _cancelScratch) {
            if (request.slot >= _slots.size()) continue;
            Slot& s = _slots[request.slot];
            if (s.generation != request.generation || s.waiter == nullptr) continue;
            detail::Waiter* waiter = s.waiter;
            waiter->canceled = true;
            waiter->Resume();
        }
        _cancelScratch.clear();
    }
}

void TaskScheduler::Track(detail::PromiseBase& promise) noexcept {
    promise._scheduler = this;
    promise._prev = nullptr;
    promise._next = _live;
    if (_live) _live->_prev = &promise;
    _live = &promise;
    ++_liveCount;
}

void TaskScheduler::Untrack(detail::PromiseBase& promise) noexcept {
    if (promise._prev) {
        promise._prev->_next = promise._next;
    } else {
        _live = promise._next;
    }
    if (promise._next) promise._next->_prev = promise._prev;
    promise._prev = promise._next = nullptr;
    promise._scheduler = nullptr;
    --_liveCount;
}

void TaskScheduler::AbortLiveTasks() {
    // Every tracked frame is suspended. Each gives up its "running" hold; a frame whose handle is
    // still held elsewhere stays (never resumed) until that handle goes. Destroying a frame destroys
    // the handles it held of other frames, so every frame gets an extra hold first and loses it in
    // a last pass: no frame is freed while it is still to be visited. Destructors of the destroyed
    // locals may start tasks again; those are aborted by the next round.
    std::vector<detail::PromiseBase*> live;
    for (int round = 0; _live != nullptr && round < 16; ++round) {
        live.clear();
        for (detail::PromiseBase* p = _live; p != nullptr; p = p->_next) live.push_back(p);
        for (detail::PromiseBase* p : live) {
            Untrack(*p);
            p->_aborted = true;
            p->_continuation = {};
        }
        // The running hold of each frame is its visit hold, dropped in list order.
        for (detail::PromiseBase* p : live) p->ReleaseHandle();
        for (StageQueue& q : _queues) {
            q.queued.clear();
            q.deferred.clear();
        }
    }
    if (_live != nullptr)
        Log::Error("Tasks kept starting while the task scheduler shut down; some frames were left");
}

}  // namespace engine

namespace engine::detail {

void Waiter::TakeSlot(TaskScheduler& owner) {
    scheduler = &owner;
    slot = owner.AllocateSlot(*this);
}

void Waiter::ReleaseSlot() noexcept {
    if (slot != kNoSlot) {
        scheduler->FreeSlot(slot);
        slot = kNoSlot;
    }
}

void Waiter::Detach() noexcept {
    registration.Dispose();
    slot = kNoSlot;
    scheduler = nullptr;
}

void Waiter::Resume() {
    ReleaseSlot();
    handle.resume();
}

void CancellableWaiter::WatchToken(TaskScheduler& owner) {
    TakeSlot(owner);
    if (token.CanBeCanceled()) {
        // Fits std::function's local buffer: no allocation per registration.
        registration =
            token.Register([owner = &owner, s = slot, g = generation] { owner->RequestCancel(s, g); });
    }
}

}  // namespace engine::detail
