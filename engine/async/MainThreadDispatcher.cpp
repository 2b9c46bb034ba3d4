#include "engine/async/MainThreadDispatcher.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace engine::detail {

// One posted item: a function object, or a function called with the object it keeps alive.
struct DispatchedWork {
    std::function<void()> work;
    std::shared_ptr<void> target;
    void (*call)(void* target) = nullptr;

    void Run() {
        if (call != nullptr) {
            call(target.get());
        } else {
            work();
        }
    }
};

struct DispatchQueue {
    std::mutex mutex;
    std::vector<DispatchedWork> work;
    bool closed = false;
};

}  // namespace engine::detail

namespace engine {
namespace {
std::atomic<MainThreadDispatcher*> g_dispatcher{nullptr};
}

bool MainThreadPoster::Post(std::function<void()> work) const {
    if (!_queue || !work) return false;
    std::lock_guard lock(_queue->mutex);
    if (_queue->closed) return false;
    _queue->work.push_back({std::move(work), nullptr, nullptr});
    return true;
}

bool MainThreadPoster::Post(std::shared_ptr<void> target, void (*call)(void* target)) const {
    if (!_queue || call == nullptr) return false;
    std::lock_guard lock(_queue->mutex);
    if (_queue->closed) return false;
    _queue->work.push_back({{}, std::move(target), call});
    return true;
}

MainThreadDispatcher::MainThreadDispatcher(FrameLoop& loop)
    : _loop(loop),
      _queue(std::make_shared<detail::DispatchQueue>()),
      _mainThread(std::this_thread::get_id()) {
    _hook = _loop.AddHook(FrameStage::PlatformEvents, HookOrder::MainThreadQueue, [this] { Drain(); });
    _previous = g_dispatcher.load();
    g_dispatcher.store(this);
}

MainThreadDispatcher::~MainThreadDispatcher() {
    std::vector<detail::DispatchedWork> dropped;
    {
        std::lock_guard lock(_queue->mutex);
        _queue->closed = true;
        dropped.swap(_queue->work);
    }
    // Destroyed outside the lock: a work item's captures may post again (and be refused).
    dropped.clear();
    _loop.RemoveHook(_hook);
    if (g_dispatcher.load() == this) g_dispatcher.store(_previous);
}

MainThreadDispatcher& MainThreadDispatcher::Current() {
    MainThreadDispatcher* dispatcher = g_dispatcher.load();
    ENGINE_ASSERT(dispatcher != nullptr, "no main-thread dispatcher exists");
    return *dispatcher;
}

MainThreadDispatcher* MainThreadDispatcher::TryCurrent() {
    return g_dispatcher.load();
}

bool MainThreadDispatcher::Post(std::function<void()> work) const {
    return Poster().Post(std::move(work));
}

void MainThreadDispatcher::Drain() {
    // The queue and the batch run trade their room, so that posting in the steady state takes none. A
    // drain run by a work item takes a list of its own.
    std::vector<detail::DispatchedWork> batch = std::move(_spare);
    {
        std::lock_guard lock(_queue->mutex);
        batch.swap(_queue->work);
    }
    for (detail::DispatchedWork& work : batch) {
        try {
            work.Run();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    batch.clear();
    _spare = std::move(batch);
}

}  // namespace engine
