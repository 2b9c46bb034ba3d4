#pragma once

// Helpers of the POSIX file code. Private to engine/platform.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace engine::detail {

// Throws FileNotFoundException for ENOENT when `notFoundIsMissingFile`, IOException otherwise, with a
// message naming the action, the path and the system's reason.
[[noreturn]] void ThrowFileError(std::string_view action, const std::filesystem::path& path, int error,
                                 bool notFoundIsMissingFile = false);

// Modification time of whatever is at `path` in UTC, or empty when nothing is.
std::optional<DateTime> ModificationTimeUtc(const std::filesystem::path& path);

// Replaces the random part of the temporary file names of atomic writes (null: random again), so that
// tests can stage a clash with a file left behind. Not for concurrent use with writes.
void SetTemporaryNamePart(std::string (*source)());

// The crash-safe write (temporary file, flush, rename). Without `syncFolder` the rename is not yet
// flushed: the caller flushes the folder once for a whole batch (SyncFolder) before it reports the batch
// written. Throws IOException.
void WriteAtomically(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size,
                     bool syncFolder);
// Makes the renames done in `folder` durable. Some file systems refuse it; the data is safe anyway.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace engine::detail
