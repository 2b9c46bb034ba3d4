#pragma once

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/FrameLoop.h"

namespace engine {

namespace detail {
struct DispatchQueue;
struct DispatchedWork;
}  // namespace detail

// Posts work to the main thread from any thread, and keeps doing so safely after the engine has gone
// (the work is then dropped). Cheap to copy.
class MainThreadPoster {
public:
    MainThreadPoster() = default;
    // Runs `work` on the main thread at the next PlatformEvents point. False (work dropped) when the
    // dispatcher has shut down or this poster is empty.
    bool Post(std::function<void()> work) const;
    // Runs `call(target)` on the main thread likewise, `target` kept alive until then (or until the
    // work is dropped). Takes no memory once the queue has room, whatever `target` is.
    bool Post(std::shared_ptr<void> target, void (*call)(void* target)) const;

private:
    friend class MainThreadDispatcher;
    explicit MainThreadPoster(std::shared_ptr<detail::DispatchQueue> queue) : _queue(std::move(queue)) {}
    std::shared_ptr<detail::DispatchQueue> _queue;
};

// Runs work posted from other threads (request results, platform callbacks) on the main thread, at
// FrameStage::PlatformEvents with HookOrder::MainThreadQueue, in the order it was posted. Work posted
// while the queue runs waits for the next frame. An exception escaping a work item is logged. An engine
// system: created by engine::Engine with the frame loop.
class MainThreadDispatcher {
public:
    explicit MainThreadDispatcher(FrameLoop& loop);
    ~MainThreadDispatcher();
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    // The dispatcher created last and still alive; asserts that one exists. Any thread.
    static MainThreadDispatcher& Current();
    static MainThreadDispatcher* TryCurrent();

    // Any thread; see MainThreadPoster::Post.
    bool Post(std::function<void()> work) const;
    // A handle for threads that may outlive the engine.
    MainThreadPoster Poster() const { return MainThreadPoster(_queue); }
    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }

    // Runs the work posted so far (main thread). Called by the frame loop; tests may call it directly.
    void Drain();

private:
    FrameLoop& _loop;
    std::shared_ptr<detail::DispatchQueue> _queue;
    std::thread::id _mainThread;
    FrameLoop::HookId _hook = 0;
    MainThreadDispatcher* _previous = nullptr;
    // The room of the last batch run, handed to the queue at the next drain.
    std::vector<detail::DispatchedWork> _spare;
};

}  // namespace engine
