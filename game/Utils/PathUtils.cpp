/*
 * Rewrites asset paths by comparing and cutting text, without asking the file system.
 */
#include "game/Utils/PathUtils.h"

#include "engine/core/Exceptions.h"

namespace game {

std::string PathUtils::AssetsRelativePath(std::string_view absolutePath, std::string_view dataPath) {
    if (absolutePath.starts_with("Assets")) return std::string(absolutePath);
    if (!dataPath.empty() && absolutePath.starts_with(dataPath)) {
        // The separator comes from the remainder: with dataPath "/p/Assets", "/p/Assets/a.png"
        // becomes "Assets/a.png".
        return "Assets" + std::string(absolutePath.substr(dataPath.size()));
    }
    throw engine::ArgumentException(
        "Full path does not contain the current project's Assets folder (Parameter 'absolutePath')");
}

std::string PathUtils::GetFileName(std::string_view path) {
    // Only the forward slash separates: "a/b.png" gives "b.png".
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace game
