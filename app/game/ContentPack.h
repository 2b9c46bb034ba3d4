#pragma once

#include <filesystem>
#include <string_view>

namespace app {

// Where the program finds its content pack when --content names none: relative to the executable, so
// that a build or an installation can be moved.
struct ContentPack {
    // The running executable's path (from /proc/self/exe).
    static std::filesystem::path ExecutablePath();
    // <prefix>/share/<folder>/content for an installed program (<prefix>/bin/game), else <build>/content
    // beside the build tree's app/game. Empty when neither folder exists.
    static std::filesystem::path Find(const std::filesystem::path& executable, std::string_view folder);
};

}  // namespace app
