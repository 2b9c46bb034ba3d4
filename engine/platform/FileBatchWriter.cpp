#include "engine/platform/FileBatchWriter.h"

#include <algorithm>
#include <coroutine>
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
// the main thread touches `continuation`. Kept by the queue and used again once nothing else holds it.
struct PendingBatch {
    std::vector<FileWriteFailure> failures;
    std::size_t remaining = 0;
    // The folders of its files, owned by their slots.
    std::vector<const std::filesystem::path*> folders;
    MainThreadPoster poster;
    std::coroutine_handle<> continuation;
};

// Everything the writer keeps of one path. `next` (with `replacesNext` and `batches`) is what waits for
// the worker; the worker moves it into the `writing` members when it starts the file, so that the path
// can wait again while its older bytes are written. `replaces` is the last file given to replace, kept
// so that naming the same one again copies nothing.
struct FileSlot {
    std::filesystem::path path;
    std::filesystem::path folder;
    std::vector<std::uint8_t> next;
    std::filesystem::path replaces;
    bool replacesNext = false;
    std::vector<std::shared_ptr<PendingBatch>> batches;
    bool waiting = false;
    std::vector<std::uint8_t> writing;
    std::filesystem::path writingReplaces;
    std::vector<std::shared_ptr<PendingBatch>> writingBatches;
};

struct BatchQueue {
    std::mutex mutex;
    // Every path seen; a slot lives as long as the queue.
    std::vector<std::unique_ptr<FileSlot>> slots;
    // Slots waiting for the worker, in order, from `head` on.
    std::vector<FileSlot*> waiting;
    std::size_t head = 0;
    // Whether a job that writes the waiting slots is queued or running; while it is, `self` keeps the
    // queue alive for it.
    bool draining = false;
    std::shared_ptr<BatchQueue> self;
    std::vector<std::shared_ptr<PendingBatch>> batchPool;
    std::vector<std::shared_ptr<PendingBatch>> finished;
    std::size_t pendingBatches = 0;
};

namespace {

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// The reason it failed, or nothing when the file is written (and the file it replaces gone).
std::optional<std::string> WriteOne(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                                    const std::filesystem::path& replaces,
                                    const std::filesystem::path& folder) {
    try {
        WriteAtomically(path, bytes.data(), bytes.size(), false);
        if (!replaces.empty() && File::Exists(replaces)) {
            // The older file goes only once the new one's name is durable.
            SyncFolder(folder);
            File::Delete(replaces);
        }
        return std::nullopt;
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
}

// Writes the slot at the front of the queue; false when none waits (the drain is then over).
bool WriteNextQueued(BatchQueue& queue) {
    FileSlot* slot = nullptr;
    {
        std::lock_guard lock(queue.mutex);
        if (queue.head == queue.waiting.size()) {
            queue.waiting.clear();
            queue.head = 0;
            queue.draining = false;
            return false;
        }
        slot = queue.waiting[queue.head++];
        slot->waiting = false;
        std::swap(slot->next, slot->writing);
        if (slot->replacesNext) {
            slot->writingReplaces = slot->replaces;
        } else {
            slot->writingReplaces.clear();
        }
        slot->replacesNext = false;
        std::swap(slot->batches, slot->writingBatches);
    }
    const std::optional<std::string> reason =
        WriteOne(slot->path, slot->writing, slot->writingReplaces, slot->folder);
    {
        std::lock_guard lock(queue.mutex);
        for (const std::shared_ptr<PendingBatch>& batch : slot->writingBatches) {
            if (reason) batch->failures.push_back({slot->path, *reason});
            if (--batch->remaining == 0) queue.finished.push_back(batch);
        }
        slot->writingBatches.clear();
    }
    // Only this thread touches `finished` outside the lock: one drain job runs at a time.
    for (const std::shared_ptr<PendingBatch>& batch : queue.finished) {
        for (const std::filesystem::path* folder : batch->folders) SyncFolder(*folder);
        {
            std::lock_guard lock(queue.mutex);
            --queue.pendingBatches;
        }
        batch->poster.Post(batch, [](void* pending) {
            auto* resumed = static_cast<PendingBatch*>(pending);
            if (std::coroutine_handle<> next = std::exchange(resumed->continuation, {})) next.resume();
        });
    }
    {
        std::lock_guard lock(queue.mutex);
        queue.finished.clear();
    }
    return true;
}

void Drain(BatchQueue* queue) {
    while (WriteNextQueued(*queue)) {
    }
    std::shared_ptr<BatchQueue> keep;
    {
        std::lock_guard lock(queue->mutex);
        // A drain started after this one ended may already hold the queue.
        if (!queue->draining) keep = std::move(queue->self);
    }
}

FileSlot& SlotOf(BatchQueue& queue, const std::filesystem::path& path) {
    for (const std::unique_ptr<FileSlot>& slot : queue.slots) {
        if (slot->path == path) return *slot;
    }
    auto slot = std::make_unique<FileSlot>();
    slot->path = path;
    slot->folder = FolderOf(path);
    return *queue.slots.emplace_back(std::move(slot));
}

// A batch nothing else holds, or a new one. Under the queue's lock.
std::shared_ptr<PendingBatch> FreeBatch(BatchQueue& queue) {
    for (const std::shared_ptr<PendingBatch>& batch : queue.batchPool) {
        if (batch.use_count() != 1) continue;
        batch->failures.clear();
        batch->remaining = 0;
        batch->folders.clear();
        batch->poster = {};
        batch->continuation = {};
        return batch;
    }
    return queue.batchPool.emplace_back(std::make_shared<PendingBatch>());
}

class BatchAwaiter {
public:
    BatchAwaiter(std::shared_ptr<BatchQueue> queue, std::span<FileWrite* const> files)
        : _queue(std::move(queue)), _files(files) {
        std::lock_guard lock(_queue->mutex);
        _batch = FreeBatch(*_queue);
    }
    BatchAwaiter(const BatchAwaiter&) = delete;
    BatchAwaiter& operator=(const BatchAwaiter&) = delete;
    ~BatchAwaiter() {
        // The awaiting frame is destroyed while the batch is written (engine shutdown): never resume it.
        _batch->continuation = {};
        std::lock_guard lock(_queue->mutex);
        _batch.reset();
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
        bool startDrain = false;
        {
            std::lock_guard lock(_queue->mutex);
            ++_queue->pendingBatches;
            for (FileWrite* write : _files) {
                FileSlot& slot = SlotOf(*_queue, write->path);
                if (std::find(_batch->folders.begin(), _batch->folders.end(), &slot.folder) ==
                    _batch->folders.end())
                    _batch->folders.push_back(&slot.folder);
                // A path still waiting takes the newer bytes in its place in the queue.
                std::swap(slot.next, write->bytes);
                if (!write->replaces.empty()) {
                    if (slot.replaces != write->replaces) slot.replaces = write->replaces;
                    slot.replacesNext = true;
                }
                if (std::find(slot.batches.begin(), slot.batches.end(), _batch) == slot.batches.end()) {
                    slot.batches.push_back(_batch);
                    ++_batch->remaining;
                }
                if (slot.waiting) continue;
                slot.waiting = true;
                _queue->waiting.push_back(&slot);
            }
            if (!_queue->draining) {
                _queue->draining = true;
                _queue->self = _queue;
                startDrain = true;
            }
        }
        if (startDrain) FileWorker::Shared().Submit([queue = _queue.get()] { Drain(queue); });
    }

    std::vector<FileWriteFailure> await_resume() { return std::move(_batch->failures); }

private:
    void WriteNow() {
        std::vector<std::filesystem::path> folders;
        for (const FileWrite* write : _files) {
            std::filesystem::path folder = FolderOf(write->path);
            if (std::optional<std::string> reason =
                    WriteOne(write->path, write->bytes, write->replaces, folder))
                _batch->failures.push_back({write->path, std::move(*reason)});
            if (std::find(folders.begin(), folders.end(), folder) == folders.end())
                folders.push_back(std::move(folder));
        }
        for (const std::filesystem::path& folder : folders) SyncFolder(folder);
    }

    std::shared_ptr<BatchQueue> _queue;
    std::span<FileWrite* const> _files;
    std::shared_ptr<PendingBatch> _batch;
};

// Made outside the coroutine so that its frame holds no lambda.
BatchAwaiter WriteBatch(std::shared_ptr<BatchQueue> queue, std::span<FileWrite* const> files) {
    return BatchAwaiter(std::move(queue), files);
}

std::vector<FileWrite*> PointersTo(std::vector<FileWrite>& files) {
    std::vector<FileWrite*> pointers;
    pointers.reserve(files.size());
    for (FileWrite& file : files) pointers.push_back(&file);
    return pointers;
}

}  // namespace

}  // namespace detail

FileBatchWriter::FileBatchWriter() : _queue(std::make_shared<detail::BatchQueue>()) {}

FileBatchWriter::~FileBatchWriter() = default;

Task<std::vector<FileWriteFailure>> FileBatchWriter::Write(std::vector<FileWrite> files) {
    const std::vector<FileWrite*> pointers = detail::PointersTo(files);
    co_return co_await detail::WriteBatch(_queue, pointers);
}

Task<std::vector<FileWriteFailure>> FileBatchWriter::WriteKept(std::span<FileWrite* const> files) {
    co_return co_await detail::WriteBatch(_queue, files);
}

bool FileBatchWriter::HasPendingWrites() const {
    std::lock_guard lock(_queue->mutex);
    return _queue->pendingBatches > 0;
}

}  // namespace engine
