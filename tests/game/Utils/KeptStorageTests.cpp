#include "game/Utils/KeptStorage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace game {

TEST(KeptStorageTests, TheOutermostHoldGetsTheKeptStorageAsLeftAndANestedHoldANewOneOfItsOwn) {
    KeptStorage<std::vector<int>> kept;
    const std::vector<int>* keptAddress = nullptr;
    {
        const auto outer = kept.Hold();
        outer->assign({1, 2, 3});
        keptAddress = &*outer;
        {
            const auto nested = kept.Hold();
            EXPECT_NE(&*nested, keptAddress);
            EXPECT_TRUE(nested->empty());
            nested->push_back(9);
        }
        // The nested hold's end leaves the outer one's storage with it, untouched.
        EXPECT_EQ(*outer, (std::vector<int>{1, 2, 3}));
        const auto second = kept.Hold();
        EXPECT_NE(&*second, keptAddress);
    }
    // The next outermost hold gets the same storage, as the last one left it.
    const auto next = kept.Hold();
    EXPECT_EQ(&*next, keptAddress);
    EXPECT_EQ(*next, (std::vector<int>{1, 2, 3}));
}

TEST(KeptStorageTests, AnExceptionEndingTheOutermostHoldGivesTheStorageBack) {
    KeptStorage<std::vector<int>> kept;
    const std::vector<int>* keptAddress = nullptr;
    EXPECT_THROW(
        {
            const auto outer = kept.Hold();
            keptAddress = &*outer;
            const auto nested = kept.Hold();
            throw std::runtime_error("grant failed");
        },
        std::runtime_error);
    const auto next = kept.Hold();
    EXPECT_EQ(&*next, keptAddress);
}

}  // namespace game
