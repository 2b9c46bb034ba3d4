#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <new>
#include <thread>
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

// The process-wide count also sees what another thread allocates; the calling thread's does not.
TEST(AllocationCounterTests, TheCountOfEveryThreadSeesAnotherThreadsAllocations) {
    testing_support::AllocationCounter calling;
    testing_support::AllocationCounter all(testing_support::AllocationCounter::Threads::All);
    // Kept outside the thread, so that the compiler cannot leave the allocations out.
    std::vector<std::unique_ptr<int>> made;
    std::thread worker([&made] {
        made.push_back(std::make_unique<int>(1));
        made.push_back(std::make_unique<int>(2));
    });
    worker.join();
    EXPECT_GE(all.Count(), calling.Count() + 2);
    const std::uint64_t callingBefore = calling.Count();
    auto here = std::make_unique<int>(3);
    EXPECT_EQ(calling.Count(), callingBefore + 1);
}

TEST(AllocationCounterTests, StableSortWithItsNoThrowBufferWorks) {
    // stable_sort takes its buffer with nothrow new and gives it back with delete.
    std::vector<int> values(1000);
    for (int i = 0; i < 1000; ++i) values[i] = (i * 7919) % 1000;
    std::stable_sort(values.begin(), values.end());
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}
