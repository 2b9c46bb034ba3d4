#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/DateTime.h"

namespace engine {

// Folder operations. Errors are IOException with the path and the system's reason.
class Directory {
public:
    static bool Exists(const std::filesystem::path& path);
    // Creates the folder and any missing parents; nothing happens when it exists.
    static void CreateDirectory(const std::filesystem::path& path);
    // Deletes an empty folder, or with `recursive` the folder and everything in it. Returns false when
    // there was nothing to delete; throws IOException for a folder that is not empty without `recursive`.
    static bool Delete(const std::filesystem::path& path, bool recursive = false);
    // The regular files directly inside the folder (no sub-folders, no temporary files of atomic writes),
    // sorted by name. Throws IOException when the folder does not exist.
    static std::vector<std::filesystem::path> GetFiles(const std::filesystem::path& path);
    // Deletes the temporary files of atomic writes (File::TemporarySuffix) directly inside the folder:
    // those of processes that ended mid-write, never the only copy of anything. Run at start, before
    // this process writes there. Returns how many went; a missing folder is none, and a file that cannot
    // be deleted is logged as a warning and skipped.
    static std::size_t DeleteTemporaryFiles(const std::filesystem::path& path);
    // Last modification time in UTC; empty when the folder does not exist.
    static std::optional<DateTime> LastWriteTimeUtc(const std::filesystem::path& path);
};

}  // namespace engine
