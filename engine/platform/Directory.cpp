/*
 * Creates, lists, cleans and deletes folders on top of std::filesystem's error_code calls.
 * Creating, deleting and listing turn failures into exceptions through detail::ThrowFileError,
 * while Exists and DeleteTemporaryFiles report through their results. Files ending in
 * File::TemporarySuffix are hidden from GetFiles and removed by DeleteTemporaryFiles.
 */
#include "engine/platform/Directory.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/platform/File.h"
#include "engine/platform/detail/PosixFiles.h"

namespace engine {

bool Directory::Exists(const std::filesystem::path& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a folder counts. A failed stat reads as false.
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void Directory::CreateDirectory(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) detail::ThrowFileError("create the folder", path, error.value());
    // Makes sure a folder, not some other kind of entry, stands at the path before returning.
    if (!Exists(path)) detail::ThrowFileError("create the folder", path, ENOTDIR);
}

bool Directory::Delete(const std::filesystem::path& path, bool recursive) {
    if (!Exists(path)) return false;
    std::error_code error;
    if (recursive) {
        std::filesystem::remove_all(path, error);
    } else {
        // Fails on a folder that still has entries, which then throws below.
        std::filesystem::remove(path, error);
    }
    if (error) detail::ThrowFileError("delete the folder", path, error.value());
    return true;
}

std::vector<std::filesystem::path> Directory::GetFiles(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::directory_iterator it(path, error);
    if (error) detail::ThrowFileError("list the folder", path, error.value());
    std::vector<std::filesystem::path> files;
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error) detail::ThrowFileError("list the folder", path, error.value());
        std::error_code typeError;
        // An entry whose type cannot be read, perhaps because it has just vanished, is skipped.
        if (!it->is_regular_file(typeError)) continue;
        if (it->path().filename().string().ends_with(File::TemporarySuffix)) continue;
        files.push_back(it->path());
    }
    // A failed increment turns the iterator into the end iterator and ends the loop, so the error
    // must be tested here or a partial list would pass as complete.
    if (error) detail::ThrowFileError("list the folder", path, error.value());
    // The system lists entries in no set order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::size_t Directory::DeleteTemporaryFiles(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::directory_iterator it(path, error);
    // Clean-up is best effort: a folder that cannot be listed counts as nothing deleted.
    if (error) return 0;
    std::size_t deleted = 0;
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error) break;
        if (!it->path().filename().string().ends_with(File::TemporarySuffix)) continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::error_code removeError;
        // False without an error means the file was already gone, so it is neither counted nor
        // logged.
        if (std::filesystem::remove(it->path(), removeError)) {
            ++deleted;
        } else if (removeError) {
            Log::Warning("Could not delete the left-over file '" + it->path().string() +
                         "': " + removeError.message());
        }
    }
    return deleted;
}

std::optional<DateTime> Directory::LastWriteTimeUtc(const std::filesystem::path& path) {
    // Answers for folders only; a path to a regular file gives no time.
    if (!Exists(path)) return std::nullopt;
    return detail::ModificationTimeUtc(path);
}

}  // namespace engine
