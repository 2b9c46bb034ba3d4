#pragma once

// The background thread of the asynchronous file operations. Private to engine/platform.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::detail {

// One thread that runs file jobs in submission order. Process-wide: started by the first job, it
// finishes the queued jobs and stops when the process ends.
class FileWorker {
public:
    static FileWorker& Shared();
    ~FileWorker();

    void Submit(std::function<void()> job);
    // Returns once the worker is idle (every job submitted so far has run), or after `limit`; whether
    // it is idle.
    bool WaitIdleFor(std::chrono::milliseconds limit);
    // Jobs queued or running.
    std::size_t Pending();

private:
    FileWorker() = default;
    void Run();
    // The queue is a ring over a kept array, so that a job queued in steady state costs no allocation.
    void Push(std::function<void()> job);
    std::function<void()> Pop();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::vector<std::function<void()>> _ring;
    std::size_t _head = 0;
    std::size_t _count = 0;
    std::thread _thread;
    bool _busy = false;
    bool _stopping = false;
};

}  // namespace engine::detail
