#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/DateTime.h"

namespace engine {

// Whole-file operations. Writes are atomic: the content goes to a temporary file in the same folder,
// is flushed to the device and then renamed over the target, so a crash or power loss mid-write leaves
// either the old file or the new one, never a mix or a truncated file. Callable from any thread;
// concurrent writes to one path end with one of the contents whole.
//
// Errors: FileNotFoundException when a file to read is missing, IOException for every other failure
// (folder missing, no access, disk full), with the path and the system's reason in the message.
class File {
public:
    // True for an existing regular file (false for folders).
    static bool Exists(const std::filesystem::path& path);
    // Size in bytes.
    static std::int64_t Length(const std::filesystem::path& path);
    static std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path);
    // The file's bytes as UTF-8 text; a leading UTF-8 byte-order mark is dropped.
    static std::string ReadAllText(const std::filesystem::path& path);
    // Creates or replaces the file atomically. The folder must exist.
    static void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // UTF-8 without a byte-order mark, atomically.
    static void WriteAllText(const std::filesystem::path& path, std::string_view text);
    // Returns false when there was nothing to delete.
    static bool Delete(const std::filesystem::path& path);
    // Moves or renames a file; throws IOException when `to` exists and `overwrite` is false.
    static void Move(const std::filesystem::path& from, const std::filesystem::path& to,
                     bool overwrite = false);
    // Last modification time in UTC; empty when nothing exists at `path` (file or folder).
    static std::optional<DateTime> LastWriteTimeUtc(const std::filesystem::path& path);

    // The same operations on a background thread. They run one at a time in the order they were started
    // (a read started after a write sees it), and the task resumes on the main thread at the next
    // FrameStage::PlatformEvents; errors travel to the awaiter. Without an engine on the calling thread
    // the operation runs at once, synchronously.
    static Task<std::vector<std::uint8_t>> ReadAllBytesAsync(std::filesystem::path path);
    static Task<std::string> ReadAllTextAsync(std::filesystem::path path);
    static Task<void> WriteAllBytesAsync(std::filesystem::path path, std::vector<std::uint8_t> bytes);
    static Task<void> WriteAllTextAsync(std::filesystem::path path, std::string text);
    // Blocks until every asynchronous operation started so far has finished (their tasks resume later,
    // at PlatformEvents). It never gives up, since a started write must not be lost: a slow disk gets a
    // warning each SlowWaitNotice of waiting. The platform calls it on shutdown.
    static void WaitForAsyncOperations();
    // The same, bounded: waits at most `limit` (NoLimit: as long as it takes), with a warning each
    // `notice` of waiting and an error when the limit passes; whether everything finished. Operations
    // still queued at the limit are not dropped: the worker finishes them later. For pauses, when the
    // system may end the process soon after.
    static bool WaitForAsyncOperations(std::chrono::milliseconds limit,
                                       std::chrono::milliseconds notice = SlowWaitNotice);
    static constexpr std::chrono::milliseconds SlowWaitNotice{2000};
    static constexpr std::chrono::milliseconds NoLimit = std::chrono::milliseconds::max();

    // Temporary files of writes in progress end with this; Directory::GetFiles never lists them, and one
    // left behind by a crash is harmless.
    static constexpr std::string_view TemporarySuffix = ".writing";
};

}  // namespace engine
