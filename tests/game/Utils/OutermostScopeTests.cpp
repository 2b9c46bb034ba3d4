/*
 * Checks a guard over a caller's bool: the guard that finds it false sets it and clears it at its
 * end, while one nested inside finds it set and leaves it alone.
 */
#include "game/Utils/OutermostScope.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace game {

TEST(OutermostScopeTests, OnlyTheOutermostScopeTakesTheFlagAndItsEndAloneClearsIt) {
    bool inUse = false;
    {
        OutermostScope outer(inUse);
        EXPECT_TRUE(outer.Outermost());
        EXPECT_TRUE(inUse);
        {
            OutermostScope nested(inUse);
            EXPECT_FALSE(nested.Outermost());
            EXPECT_TRUE(inUse);
        }
        // The nested scope's end leaves the outer one's storage taken.
        EXPECT_TRUE(inUse);
    }
    EXPECT_FALSE(inUse);
    // The next call is outermost again.
    OutermostScope next(inUse);
    EXPECT_TRUE(next.Outermost());
}

TEST(OutermostScopeTests, AnExceptionEndingTheOutermostScopeClearsTheFlag) {
    bool inUse = false;
    // Unwinding ends the nested guard first, then the outer one, which clears the flag.
    EXPECT_THROW(
        {
            OutermostScope outer(inUse);
            OutermostScope nested(inUse);
            throw std::runtime_error("spawn failed");
        },
        std::runtime_error);
    EXPECT_FALSE(inUse);
}

}  // namespace game
