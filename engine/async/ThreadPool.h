#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few worker threads for blocking or heavy work started from tasks (RunOnThreadPool). Jobs run in
// the order they were submitted, several at once. Destroying the pool waits for the running jobs and
// drops the queued ones.
class ThreadPool {
public:
    // `threads` 0: one less than the hardware threads, at least 1 and at most 4.
    explicit ThreadPool(unsigned threads = 0);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // Any thread. An exception escaping a job is logged.
    void Submit(std::function<void()> job);
    // Any thread but a worker's: returns once no job is queued or running, including the jobs that the
    // running ones submit meanwhile.
    void WaitIdle();
    unsigned ThreadCount() const { return static_cast<unsigned>(_threads.size()); }

private:
    void WorkerLoop();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::thread> _threads;
    unsigned _running = 0;
    bool _stopping = false;
};

}  // namespace engine
