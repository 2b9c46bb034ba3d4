#pragma once

#include <string>
#include <string_view>

namespace game {

// Texts of asset paths.
class PathUtils {
public:
    // A path inside the content folder `dataPath` as an asset path: a path starting with "Assets" is
    // returned as it is; one starting with `dataPath` becomes "Assets" followed by the rest after it.
    // Throws ArgumentException "Full path does not contain the current project's Assets folder" naming
    // "absolutePath" for anything else.
    static std::string AssetsRelativePath(std::string_view absolutePath, std::string_view dataPath);
    // The text after the last "/": the whole text without one, the empty text when it ends with "/".
    static std::string GetFileName(std::string_view path);
};

}  // namespace game
