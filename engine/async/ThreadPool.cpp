/*
 * Runs queued jobs on a fixed set of threads. One mutex guards the queue, the running count and
 * the stop flag. Submit wakes one worker, and a worker that ends a job with nothing left queued or
 * running wakes WaitIdle.
 */
#include "engine/async/ThreadPool.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

ThreadPool::ThreadPool(unsigned threads) {
    if (threads == 0) {
        unsigned hardware = std::thread::hardware_concurrency();
        // With 8 hardware threads, 7 is clamped to 4; an unknown count, reported as 0, gives 1.
        threads = std::clamp(hardware > 1 ? hardware - 1 : 1u, 1u, 4u);
    }
    _threads.reserve(threads);
    for (unsigned i = 0; i < threads; ++i) _threads.emplace_back([this] { WorkerLoop(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _jobs.clear();
    }
    _wake.notify_all();
    _idle.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

void ThreadPool::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return;
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void ThreadPool::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _stopping || (_jobs.empty() && _running == 0); });
}

void ThreadPool::WorkerLoop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
            // Counted under the same lock as the pop, so WaitIdle cannot take a job just dequeued
            // for idleness.
            ++_running;
        }
        try {
            job();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
        // Destroys the job's captures outside the lock and before the job counts as ended.
        job = nullptr;
        bool idle = false;
        {
            std::lock_guard lock(_mutex);
            --_running;
            idle = _running == 0 && _jobs.empty();
        }
        if (idle) _idle.notify_all();
    }
}

}  // namespace engine
