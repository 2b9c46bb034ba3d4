#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/async/WorkerGroup.h"
#include "engine/core/Exceptions.h"

using engine::WorkerGroup;

TEST(WorkerGroupTests, EveryIndexRunsOnceOnAKnownParticipant) {
    WorkerGroup group(3);
    EXPECT_EQ(group.ParticipantCount(), 4u);
    for (std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(3), std::size_t(4), std::size_t(5),
                              std::size_t(1000), std::size_t(4097)}) {
        std::vector<std::atomic<int>> runs(count);
        std::atomic<bool> badParticipant = false, emptyPart = false;
        group.Run(count, [&](std::size_t begin, std::size_t end, unsigned participant) {
            if (participant >= group.ParticipantCount()) badParticipant = true;
            if (begin >= end) emptyPart = true;
            for (std::size_t i = begin; i < end; ++i) runs[i].fetch_add(1);
        });
        for (std::size_t i = 0; i < count; ++i)
            EXPECT_EQ(runs[i].load(), 1) << "index " << i << " of " << count;
        EXPECT_FALSE(badParticipant);
        EXPECT_FALSE(emptyPart) << count;
    }
}

// Runs follow each other closely, so a helper that wakes late for one run meets the next: each run
// must still see its own loop and nothing of the one before.
TEST(WorkerGroupTests, BackToBackRunsEachSeeTheirOwnLoop) {
    WorkerGroup group(3);
    std::vector<int> values(257);
    for (int run = 1; run <= 3000; ++run) {
        const std::size_t count = 200 + std::size_t(run % 57);
        group.Run(count, [&values, run](std::size_t begin, std::size_t end, unsigned) {
            for (std::size_t i = begin; i < end; ++i) values[i] = run;
        });
        for (std::size_t i = 0; i < count; ++i)
            ASSERT_EQ(values[i], run) << "index " << i << " of run " << run;
    }
}

TEST(WorkerGroupTests, HelpersShareTheWorkWhenTheCallerIsBusy) {
    WorkerGroup group(2);
    std::atomic<int> helperParts = 0;
    // The caller's part waits until a helper has run one: only a helper can end it.
    group.Run(3, [&](std::size_t, std::size_t, unsigned participant) {
        if (participant != 0) {
            ++helperParts;
            return;
        }
        while (helperParts.load() == 0) std::this_thread::yield();
    });
    EXPECT_GE(helperParts.load(), 1);
}

// The first part does not end until every other index has run: only the other participants taking the
// parts its participant owns and has not begun can end it.
TEST(WorkerGroupTests, OthersTakeThePartsOfABusyParticipant) {
    WorkerGroup group(3);
    const std::size_t count = 1000;
    std::vector<std::atomic<int>> runs(count);
    std::atomic<std::size_t> others = 0;
    std::atomic<bool> gaveUp = false;
    group.Run(count, [&](std::size_t begin, std::size_t end, unsigned) {
        if (begin == 0) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (others.load() != count - end) {
                if (std::chrono::steady_clock::now() > until) {
                    gaveUp = true;
                    break;
                }
                std::this_thread::yield();
            }
        } else {
            others += end - begin;
        }
        for (std::size_t i = begin; i < end; ++i) runs[i].fetch_add(1);
    });
    EXPECT_FALSE(gaveUp) << "parts of the busy participant were left to it";
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(runs[i].load(), 1) << "index " << i;
}

TEST(WorkerGroupTests, AThrowingPartIsRethrownAfterTheOthersRan) {
    WorkerGroup group(3);
    // The first part, which the calling thread usually takes, a middle one and the last, which a helper
    // usually takes.
    for (std::size_t failing : {std::size_t{0}, std::size_t{50}, std::size_t{99}}) {
        std::vector<std::atomic<int>> runs(100);
        EXPECT_THROW(group.Run(100,
                               [&](std::size_t begin, std::size_t end, unsigned) {
                                   for (std::size_t i = begin; i < end; ++i) runs[i].fetch_add(1);
                                   if (begin <= failing && failing < end)
                                       throw std::runtime_error("a part failed");
                               }),
                     std::runtime_error)
            << failing;
        for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].load(), 1) << i << " " << failing;
        // The group stays usable.
        std::atomic<int> total = 0;
        group.Run(10, [&](std::size_t begin, std::size_t end, unsigned) { total += int(end - begin); });
        EXPECT_EQ(total.load(), 10) << failing;
    }
}

TEST(WorkerGroupTests, TooManyHelpersIsRefused) {
    EXPECT_THROW(WorkerGroup(WorkerGroup::MaxHelpers + 1), engine::ArgumentOutOfRangeException);
    WorkerGroup chosen(0);
    EXPECT_GE(chosen.HelperCount(), 1u);
    EXPECT_LE(chosen.HelperCount(), 3u);
}
