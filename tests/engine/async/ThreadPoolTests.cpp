/*
 * Checks that waiting for the pool to be idle covers jobs submitted by running jobs and ends even
 * after a job throws.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/async/ThreadPool.h"

TEST(ThreadPoolTests, WaitIdleReturnsOnceTheQueuedJobsAndTheJobsTheySubmitHaveRun) {
    engine::ThreadPool pool(2);
    // Nothing queued: at once.
    pool.WaitIdle();
    std::atomic<int> done{0};
    for (int i = 0; i < 4; ++i) {
        pool.Submit([&pool, &done] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // Submitted before the outer job ends, so the pool has no idle moment in between; four
            // outer and four inner jobs make 8.
            pool.Submit([&done] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                ++done;
            });
            ++done;
        });
    }
    pool.WaitIdle();
    EXPECT_EQ(done.load(), 8);
    // Idle again: more work, waited for in the same way.
    pool.Submit([&done] { ++done; });
    pool.WaitIdle();
    EXPECT_EQ(done.load(), 9);
}

TEST(ThreadPoolTests, AFailingJobStillLetsTheWaitEnd) {
    // One thread leaves no second worker to run the later job if the exception ended the first.
    engine::ThreadPool pool(1);
    pool.Submit([] { throw std::runtime_error("no disk"); });
    pool.WaitIdle();
    std::atomic<bool> ran{false};
    pool.Submit([&ran] { ran = true; });
    pool.WaitIdle();
    EXPECT_TRUE(ran);
}
