// The asynchronous file operations: the work runs on the file worker thread, the awaiting task resumes
// on the main thread through the main-thread dispatcher.

#include <algorithm>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/async/MainThreadDispatcher.h"
#include "engine/core/Log.h"
#include "engine/platform/File.h"
#include "engine/platform/detail/FileWorker.h"

namespace engine {

namespace detail {

// Built on first use and destroyed at process exit, where the destructor still runs the queued
// jobs to the end.
FileWorker& FileWorker::Shared() {
    static FileWorker worker;
    return worker;
}

// Joining waits for the jobs still queued, because Run returns only once the ring is empty. The
// flag is set under the lock so that the worker cannot miss it between testing its condition and
// going to sleep.
FileWorker::~FileWorker() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void FileWorker::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        Push(std::move(job));
        // The thread starts with the first job, under the lock so that two submitters cannot both
        // start one. Run then blocks on the mutex until this scope ends.
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    _wake.notify_one();
}

bool FileWorker::WaitIdleFor(std::chrono::milliseconds limit) {
    std::unique_lock lock(_mutex);
    // An empty ring is not enough: Pop lowers the count before the job runs, so `_busy` stands for
    // the one in progress. A job that waits here for itself would therefore never see the worker
    // idle.
    return _idle.wait_for(lock, limit, [this] { return _count == 0 && !_busy; });
}

std::size_t FileWorker::Pending() {
    std::lock_guard lock(_mutex);
    return _count + (_busy ? 1 : 0);
}

// Call with the mutex held. A full ring is unrolled into a larger one, oldest job first: with size
// 8 and head 6, slots 6, 7, 0 to 5 become 0 to 7 and the new job lands in slot 8 of 16. The first
// call grows from size 0, which also keeps the modulo below from dividing by zero.
void FileWorker::Push(std::function<void()> job) {
    if (_count == _ring.size()) {
        std::vector<std::function<void()>> larger(std::max<std::size_t>(8, _ring.size() * 2));
        for (std::size_t i = 0; i < _count; ++i) larger[i] = std::move(_ring[(_head + i) % _ring.size()]);
        _ring = std::move(larger);
        _head = 0;
    }
    _ring[(_head + _count) % _ring.size()] = std::move(job);
    ++_count;
}

// Needs the mutex and at least one queued job.
std::function<void()> FileWorker::Pop() {
    std::function<void()> job = std::move(_ring[_head]);
    // A moved-from std::function may still hold something; clearing the slot makes sure that no
    // captured data stays in the ring.
    _ring[_head] = nullptr;
    _head = (_head + 1) % _ring.size();
    --_count;
    return job;
}

void FileWorker::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _stopping || _count > 0; });
        // Queued jobs are finished even when stopping: they are writes somebody started.
        if (_count == 0) return;
        std::function<void()> job = Pop();
        // Set under the same lock as the Pop, so a waiter never finds the count at 0 while a job
        // is about to run.
        _busy = true;
        lock.unlock();
        // Runs unlocked so that others can submit meanwhile. An exception leaving a job would end
        // the process, which is why Execute catches what its work throws.
        job();
        // Destroys the captures before the worker counts as idle, and outside the lock.
        job = nullptr;
        lock.lock();
        _busy = false;
        if (_count == 0) _idle.notify_all();
    }
}

// Shared by the awaiter (main thread) and the job (worker thread). The worker writes the outcome before
// it posts the resumption; only the main thread touches `continuation`.
template <class T>
struct FileOperation {
    std::function<T()> work;
    // After Execute either this or `error` is set.
    std::optional<T> result;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;
    MainThreadPoster poster;

    void Execute() {
        try {
            result.emplace(work());
        } catch (...) {
            error = std::current_exception();  // carried to the awaiter
        }
        // Frees the captured path and bytes now, since the operation itself lives on until its
        // resumption has run.
        work = nullptr;
    }
};

template <class T>
class FileOperationAwaiter {
public:
    explicit FileOperationAwaiter(std::function<T()> work)
        : _operation(std::make_shared<FileOperation<T>>()) {
        _operation->work = std::move(work);
    }
    FileOperationAwaiter(const FileOperationAwaiter&) = delete;
    FileOperationAwaiter& operator=(const FileOperationAwaiter&) = delete;
    ~FileOperationAwaiter() {
        // The awaiting frame is destroyed while the job runs (engine shutdown): never resume it.
        _operation->continuation = {};
    }

    bool await_ready() {
        MainThreadDispatcher* dispatcher = MainThreadDispatcher::TryCurrent();
        if (dispatcher == nullptr || !dispatcher->IsMainThread()) {
            // Runs inline without queueing, so it does not wait for jobs already on the worker.
            _operation->Execute();
            return true;
        }
        _operation->poster = dispatcher->Poster();
        return false;
    }

    void await_suspend(std::coroutine_handle<> awaiting) {
        // Must be stored before Submit: the worker may finish and post before Submit returns.
        _operation->continuation = awaiting;
        // The job shares ownership, so the operation outlives an awaiter destroyed early.
        detail::FileWorker::Shared().Submit([operation = _operation] {
            operation->Execute();
            operation->poster.Post([operation] {
                // The handle is cleared before resuming, because resuming may destroy the awaiter;
                // a handle already cleared by its destructor resumes nothing.
                if (std::coroutine_handle<> next = std::exchange(operation->continuation, {})) next.resume();
            });
        });
    }

    T await_resume() {
        if (_operation->error) std::rethrow_exception(_operation->error);
        // Moves the result out, so it can be taken only once.
        return std::move(*_operation->result);
    }

private:
    std::shared_ptr<FileOperation<T>> _operation;
};

// The operations, made outside the coroutines so that their frames hold no lambda.
FileOperationAwaiter<std::vector<std::uint8_t>> ReadBytesOperation(std::filesystem::path path) {
    return FileOperationAwaiter<std::vector<std::uint8_t>>([path] { return File::ReadAllBytes(path); });
}

FileOperationAwaiter<std::string> ReadTextOperation(std::filesystem::path path) {
    return FileOperationAwaiter<std::string>([path] { return File::ReadAllText(path); });
}

// std::monostate stands in for void, which std::optional cannot hold.
FileOperationAwaiter<std::monostate> WriteBytesOperation(std::filesystem::path path,
                                                         std::vector<std::uint8_t> bytes) {
    return FileOperationAwaiter<std::monostate>([path, bytes = std::move(bytes)] {
        File::WriteAllBytes(path, bytes);
        return std::monostate{};
    });
}

FileOperationAwaiter<std::monostate> WriteTextOperation(std::filesystem::path path, std::string text) {
    return FileOperationAwaiter<std::monostate>([path, text = std::move(text)] {
        File::WriteAllText(path, text);
        return std::monostate{};
    });
}

}  // namespace detail

Task<std::vector<std::uint8_t>> File::ReadAllBytesAsync(std::filesystem::path path) {
    co_return co_await detail::ReadBytesOperation(std::move(path));
}

Task<std::string> File::ReadAllTextAsync(std::filesystem::path path) {
    co_return co_await detail::ReadTextOperation(std::move(path));
}

Task<void> File::WriteAllBytesAsync(std::filesystem::path path, std::vector<std::uint8_t> bytes) {
    co_await detail::WriteBytesOperation(std::move(path), std::move(bytes));
}

Task<void> File::WriteAllTextAsync(std::filesystem::path path, std::string text) {
    co_await detail::WriteTextOperation(std::move(path), std::move(text));
}

void File::WaitForAsyncOperations() {
    // The result can be ignored: the elapsed time never reaches NoLimit.
    WaitForAsyncOperations(NoLimit);
}

// Waits in slices of at most `notice`. With a limit of 5000 ms and a notice of 2000 ms the slices
// are about 2000, 2000 and 1000 ms, with two warnings and then the error. A limit of 0 tests once
// and returns.
bool File::WaitForAsyncOperations(std::chrono::milliseconds limit, std::chrono::milliseconds notice) {
    using std::chrono::milliseconds;
    detail::FileWorker& worker = detail::FileWorker::Shared();
    const auto start = std::chrono::steady_clock::now();
    const auto waited = [start] {
        return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start);
    };
    const std::string bound =
        limit == NoLimit ? "" : ", at most " + std::to_string(limit.count()) + " ms in all";
    while (true) {
        const milliseconds sofar = waited();
        // The inner min keeps the remainder from going negative. Under NoLimit the notice bounds
        // the slice, so the huge limit itself is not handed to the timed wait.
        if (worker.WaitIdleFor(std::min(notice, limit - std::min(limit, sofar)))) return true;
        const milliseconds now = waited();
        if (now >= limit) {
            // Pending takes the lock anew, so the number logged may be lower than when the wait
            // ended.
            Log::Error("The file writes in progress did not finish within " + std::to_string(limit.count()) +
                       " ms (" + std::to_string(worker.Pending()) +
                       " operations left); going on while the worker finishes them");
            return false;
        }
        Log::Warning("Waiting for the file writes in progress: " + std::to_string(now.count()) +
                     " ms so far, " + std::to_string(worker.Pending()) + " operations left" + bound);
    }
}

}  // namespace engine
