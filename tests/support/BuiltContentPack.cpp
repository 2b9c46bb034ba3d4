/*
 * Finds the built content pack at run time, from the environment or else from where the running
 * executable lies.
 */
#include "tests/support/BuiltContentPack.h"

#include <cstdlib>
#include <system_error>

namespace testing_support {

std::filesystem::path BuiltContentPack() {
    // A variable that is set but empty counts as unset.
    if (const char* folder = std::getenv("GAME_CONTENT_PACK_DIR"); folder && *folder) return folder;
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // <build>/tests/game_tests or <build>/bench/benchmarks: the pack is <build>/content.
    return error ? std::filesystem::path("content") : executable.parent_path().parent_path() / "content";
}

}  // namespace testing_support
