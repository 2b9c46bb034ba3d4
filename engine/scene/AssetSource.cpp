/*
 * Serves asset files from one folder on disk. Reading, testing and listing all pass through
 * Resolve first, and a path it refuses is treated like a missing file.
 */
#include "engine/scene/AssetSource.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

std::optional<std::filesystem::path> ContentFolderSource::Resolve(std::string_view path) const {
    const std::filesystem::path relative(path);
    // Joining such a path to the root would replace the root instead of extending it.
    if (relative.is_absolute() || relative.has_root_name()) return std::nullopt;
    for (const auto& part : relative) {
        // Compares whole parts, so "a..b" is accepted, while "Configs/../Shop.json" is refused
        // although it would stay inside.
        if (part == "..") return std::nullopt;
    }
    return _root / relative;
}

std::optional<std::string> ContentFolderSource::ReadText(std::string_view path) {
    const auto file = Resolve(path);
    std::error_code error;
    if (!file || !std::filesystem::is_regular_file(*file, error)) return std::nullopt;
    std::ifstream stream(*file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    // Binary mode keeps line endings as they are, and an empty file gives an empty string, not
    // nothing.
    text << stream.rdbuf();
    return text.str();
}

bool ContentFolderSource::Exists(std::string_view path) {
    const auto file = Resolve(path);
    std::error_code error;
    return file && std::filesystem::is_regular_file(*file, error);
}

std::vector<std::string> ContentFolderSource::List(std::string_view folder) {
    std::vector<std::string> paths;
    const auto directory = Resolve(folder);
    std::error_code error;
    if (!directory || !std::filesystem::is_directory(*directory, error)) return paths;
    for (const auto& entry : std::filesystem::directory_iterator(*directory, error)) {
        if (!entry.is_regular_file(error)) continue;
        std::string relative = std::string(folder);
        if (!relative.empty() && relative.back() != '/') relative += '/';
        paths.push_back(relative + entry.path().filename().string());
    }
    // Directory iteration has no defined order, so sorting makes the list the same on every
    // machine.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace engine
