#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/async/Task.h"

namespace engine {

namespace detail {
struct BatchQueue;
}

// One file of a batch: its new bytes, and optionally a file to delete once they are written (an older
// form of the same data that they replace).
struct FileWrite {
    std::filesystem::path path;
    std::vector<std::uint8_t> bytes;
    std::filesystem::path replaces;
};

// A file of a batch that could not be written, with the system's reason.
struct FileWriteFailure {
    std::filesystem::path path;
    std::string reason;
};

// Writes batches of files on the file worker thread (the one of File's asynchronous operations, so
// File::WaitForAsyncOperations covers them), in the order they were given, each through the crash-safe
// path of File::WriteAllBytes. A batch flushes each file once and each of its folders once, after its
// last file; it is reported written only after that, so a batch reported written survives a crash or a
// power loss, and a crash before leaves every file whole, old or new.
//
// A file still waiting in the queue when a later batch writes it again takes the later bytes in its
// place in the queue instead of being written twice; both batches then report its outcome.
//
// The writer keeps what it needs of each path it was given (its folder, its buffers), so that writing the
// same files again, as a save does, allocates nothing on the calling thread once every buffer is large
// enough.
//
// Write's task resumes on the main thread at the next FrameStage::PlatformEvents after the batch is
// done. Batches are written in the order they were handed over, but not in order with other
// asynchronous file operations: a batch that arrives while the writer's job is queued or running on
// the file worker joins that job, ahead of file jobs submitted after the job was. So a
// File::WriteAllBytesAsync to a path between two batches that write it may land after the second
// batch; write a path through one writer only. Without an engine on the calling thread the batch is
// written at once, synchronously. Main thread only; the writer may be destroyed with batches pending
// (they are still written).
class FileBatchWriter {
public:
    FileBatchWriter();
    ~FileBatchWriter();
    FileBatchWriter(const FileBatchWriter&) = delete;
    FileBatchWriter& operator=(const FileBatchWriter&) = delete;

    // The files that could not be written; empty when all were. A failed file leaves its old content.
    Task<std::vector<FileWriteFailure>> Write(std::vector<FileWrite> files);
    // The same for files the caller keeps: before this returns each one's bytes are either taken
    // (swapped with a buffer of the writer's) or left as they were, so the caller fills them again
    // before its next write; their paths are read then too. The pointers need not outlive the call.
    Task<std::vector<FileWriteFailure>> WriteKept(std::span<FileWrite* const> files);
    // Whether a batch handed to Write has not yet been written.
    bool HasPendingWrites() const;

private:
    std::shared_ptr<detail::BatchQueue> _queue;
};

}  // namespace engine
