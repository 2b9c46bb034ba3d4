/*
 * Finds the content folder by following the system's link to the running program and probing two
 * places one level above the program's own folder.
 */
#include "app/game/ContentPack.h"

#include <system_error>

namespace app {

std::filesystem::path ContentPack::ExecutablePath() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

std::filesystem::path ContentPack::Find(const std::filesystem::path& executable, std::string_view folder) {
    const std::filesystem::path directory = executable.parent_path();
    for (const std::filesystem::path& candidate :
         {directory.parent_path() / "share" / std::filesystem::path(folder) / "content",
          directory.parent_path() / "content"}) {
        // With an error code, a candidate that cannot be examined counts as absent instead of
        // throwing.
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error)) return candidate.lexically_normal();
    }
    return {};
}

}  // namespace app
