#pragma once

#include <filesystem>

namespace testing_support {

// The content pack the build assembles: $GAME_CONTENT_PACK_DIR (which ctest sets), else the build
// tree's content folder beside the test or benchmark executable's folder. Found at run time, so that
// the compiled objects do not depend on where the tree is checked out.
std::filesystem::path BuiltContentPack();

}  // namespace testing_support
