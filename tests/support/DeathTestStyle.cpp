/*
 * Picks GoogleTest's death test style by whether the build names an emulator.
 */
#include "tests/support/DeathTestStyle.h"

#include <gtest/gtest.h>

namespace testing_support {

void UseFreshProcessDeathTests() {
    // The macro expands to nothing or to entries that each end in a comma.
    constexpr const char* emulator[] = {GAME_TEST_EMULATOR nullptr};
    GTEST_FLAG_SET(death_test_style, emulator[0] == nullptr ? "threadsafe" : "fast");
}

}  // namespace testing_support
