#include "engine/async/MainThreadDispatcher.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace engine::detail {

struct DispatchQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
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
    _queue->work.push_back(std::move(work));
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
    std::vector<std::function<void()>> dropped;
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
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_queue->mutex);
        batch.swap(_queue->work);
    }
    for (std::function<void()>& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

}  // namespace engine
