/*
 * Makes and removes uniquely named scratch folders, and finds the source tree.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <random>
#include <string>
#include <system_error>

namespace testing_support {

TempFolder::TempFolder() {
    std::random_device device;
    std::mt19937_64 generator(device());
    auto base = std::filesystem::temp_directory_path();
    do {
        // create_directory returns false when the name is already taken, and the loop then draws
        // another.
        _path = base / ("game-test-" + std::to_string(generator()));
    } while (!std::filesystem::create_directory(_path));
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path SourceRoot() {
    if (const char* root = std::getenv("ENGINE_TEST_ROOT")) return root;
    // Three steps up from tests/support/TempFolder.cpp.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

}  // namespace testing_support
