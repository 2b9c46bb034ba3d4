#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "tests/support/AllocationCounter.h"

TEST(AllocationCounterTests, CountsEveryFormOfNewOnThisThread) {
    testing_support::AllocationCounter counter;
    auto one = std::make_unique<int>(1);
    auto many = std::make_unique<int[]>(8);
    int* quiet = new (std::nothrow) int(3);
    EXPECT_EQ(counter.Count(), 3u);
    delete quiet;
}

TEST(AllocationCounterTests, StableSortWithItsNoThrowBufferWorks) {
    // stable_sort takes its buffer with nothrow new and gives it back with delete.
    std::vector<int> values(1000);
    for (int i = 0; i < 1000; ++i) values[i] = (i * 7919) % 1000;
    std::stable_sort(values.begin(), values.end());
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}
