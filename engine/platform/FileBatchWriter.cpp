#include "engine/platform/FileBatchWriter.h"

#include <algorithm>
#include <coroutine>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/async/MainThreadDispatcher.h"
#include "engine/platform/File.h"
#include "engine/platform/detail/FileWorker.h"
#include "engine/platform/detail/PosixFiles.h"

namespace engine {

namespace detail {

// One call of Write. The worker fills `failures` and posts the resumption once `remaining` is 0; only
// the main thread touches `continuation`.
struct PendingBatch {
    std::vector<FileWriteFailure> failures;
    std::size_t remaining = 0;
    std::vector<std::filesystem::path> folders;
    MainThreadPoster poster;
    std::coroutine_handle<> continuation;
};

// A file waiting for the worker, with every batch that wrote it while it waited.
struct QueuedFile {
    FileWrite write;
    std::vector<std::shared_ptr<PendingBatch>> batches;
};

struct BatchQueue {
    std::mutex mutex;
    // Files not yet started, in order; the worker takes the front one per job.
    std::deque<std::shared_ptr<QueuedFile>> waiting;
    std::size_t pendingBatches = 0;
};

namespace {

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// The reason it failed, or nothing when the file is written (and the file it replaces gone).
std::optional<std::string> WriteOne(const FileWrite& write) {
    try {
        WriteAtomically(write.path, write.bytes.data(), write.bytes.size(), false);
        if (!write.replaces.empty() && File::Exists(write.replaces)) {
            // The older file goes only once the new one's name is durable.
            SyncFolder(FolderOf(write.path));
            File::Delete(write.replaces);
        }
        return std::nullopt;
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
}

std::vector<std::filesystem::path> FoldersOf(const std::vector<FileWrite>& files) {
    std::vector<std::filesystem::path> folders;
    for (const FileWrite& file : files) {
        std::filesystem::path folder = FolderOf(file.path);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(std::move(folder));
    }
    return folders;
}

void WriteNextQueued(const std::shared_ptr<BatchQueue>& queue) {
    std::shared_ptr<QueuedFile> file;
    {
        std::lock_guard lock(queue->mutex);
        file = std::move(queue->waiting.front());
        queue->waiting.pop_front();
    }
    const std::optional<std::string> reason = WriteOne(file->write);
    std::vector<std::shared_ptr<PendingBatch>> finished;
    {
        std::lock_guard lock(queue->mutex);
        for (const std::shared_ptr<PendingBatch>& batch : file->batches) {
            if (reason) batch->failures.push_back({file->write.path, *reason});
            if (--batch->remaining == 0) finished.push_back(batch);
        }
    }
    for (const std::shared_ptr<PendingBatch>& batch : finished) {
        for (const std::filesystem::path& folder : batch->folders) SyncFolder(folder);
        {
            std::lock_guard lock(queue->mutex);
            --queue->pendingBatches;
        }
        batch->poster.Post([batch] {
            if (std::coroutine_handle<> next = std::exchange(batch->continuation, {})) next.resume();
        });
    }
}

class BatchAwaiter {
public:
    BatchAwaiter(std::shared_ptr<BatchQueue> queue, std::vector<FileWrite> files)
        : _queue(std::move(queue)), _files(std::move(files)), _batch(std::make_shared<PendingBatch>()) {}
    BatchAwaiter(const BatchAwaiter&) = delete;
    BatchAwaiter& operator=(const BatchAwaiter&) = delete;
    ~BatchAwaiter() {
        // The awaiting frame is destroyed while the batch is written (engine shutdown): never resume it.
        _batch->continuation = {};
    }

    bool await_ready() {
        if (_files.empty()) return true;
        MainThreadDispatcher* dispatcher = MainThreadDispatcher::TryCurrent();
        if (dispatcher == nullptr || !dispatcher->IsMainThread()) {
            WriteNow();
            return true;
        }
        _batch->poster = dispatcher->Poster();
        return false;
    }

    void await_suspend(std::coroutine_handle<> awaiting) {
        _batch->continuation = awaiting;
        _batch->folders = FoldersOf(_files);
        std::size_t started = 0;
        {
            std::lock_guard lock(_queue->mutex);
            ++_queue->pendingBatches;
            for (FileWrite& write : _files) {
                auto waiting =
                    std::find_if(_queue->waiting.begin(), _queue->waiting.end(),
                                 [&](const auto& queued) { return queued->write.path == write.path; });
                if (waiting == _queue->waiting.end()) {
                    auto queued = std::make_shared<QueuedFile>();
                    queued->write = std::move(write);
                    queued->batches.push_back(_batch);
                    _queue->waiting.push_back(std::move(queued));
                    ++_batch->remaining;
                    ++started;
                    continue;
                }
                QueuedFile& queued = **waiting;
                if (!write.replaces.empty()) queued.write.replaces = std::move(write.replaces);
                queued.write.bytes = std::move(write.bytes);
                if (std::find(queued.batches.begin(), queued.batches.end(), _batch) == queued.batches.end()) {
                    queued.batches.push_back(_batch);
                    ++_batch->remaining;
                }
            }
        }
        // One job per queued file; each takes the front of the queue, so the order holds.
        for (std::size_t i = 0; i < started; ++i)
            FileWorker::Shared().Submit([queue = _queue] { WriteNextQueued(queue); });
    }

    std::vector<FileWriteFailure> await_resume() { return std::move(_batch->failures); }

private:
    void WriteNow() {
        for (const FileWrite& write : _files) {
            if (std::optional<std::string> reason = WriteOne(write))
                _batch->failures.push_back({write.path, std::move(*reason)});
        }
        for (const std::filesystem::path& folder : FoldersOf(_files)) SyncFolder(folder);
    }

    std::shared_ptr<BatchQueue> _queue;
    std::vector<FileWrite> _files;
    std::shared_ptr<PendingBatch> _batch;
};

// Made outside the coroutine so that its frame holds no lambda.
BatchAwaiter WriteBatch(std::shared_ptr<BatchQueue> queue, std::vector<FileWrite> files) {
    return BatchAwaiter(std::move(queue), std::move(files));
}

}  // namespace

}  // namespace detail

FileBatchWriter::FileBatchWriter() : _queue(std::make_shared<detail::BatchQueue>()) {}

FileBatchWriter::~FileBatchWriter() = default;

Task<std::vector<FileWriteFailure>> FileBatchWriter::Write(std::vector<FileWrite> files) {
    co_return co_await detail::WriteBatch(_queue, std::move(files));
}

bool FileBatchWriter::HasPendingWrites() const {
    std::lock_guard lock(_queue->mutex);
    return _queue->pendingBatches > 0;
}

}  // namespace engine
