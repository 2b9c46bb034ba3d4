/*
 * Checks that LazyHandle runs its factory once for concurrent first readers, runs it again after a
 * failure, and hands out the factory's own object, not a copy.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Core/App/Meta/LazyHandle.h"

TEST(LazyHandleTests, ConcurrentFirstReadsRunTheFactoryOnceAndShareItsObject) {
    int object = 42;
    std::atomic<int> calls{0};
    game::LazyHandle<int> handle([&]() -> int& {
        ++calls;
        // Keeps the factory busy long enough for other readers to arrive during the first call.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return object;
    });
    std::atomic<bool> go{false};
    std::vector<int*> seen(8, nullptr);
    std::vector<std::thread> readers;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // The index is captured by value, so each thread writes its own slot and needs no lock.
        readers.emplace_back([&, i] {
            while (!go) std::this_thread::yield();
            seen[i] = &handle.Value();
        });
    }
    go = true;
    for (auto& reader : readers) reader.join();
    EXPECT_EQ(calls, 1);
    for (int* pointer : seen) EXPECT_EQ(pointer, &object);
    EXPECT_TRUE(handle.IsValueCreated());
}

TEST(LazyHandleTests, AFactoryThatFailsRunsAgainAtTheNextRead) {
    int object = 1;
    int calls = 0;
    game::LazyHandle<int> handle([&]() -> int& {
        if (++calls == 1) throw engine::InvalidOperationException("not yet");
        return object;
    });
    EXPECT_THROW(handle.Value(), engine::InvalidOperationException);
    EXPECT_FALSE(handle.IsValueCreated());
    EXPECT_EQ(&handle.Value(), &object);
    EXPECT_EQ(&handle.Value(), &object);
    // One failed call and one successful call; the last read uses the kept result.
    EXPECT_EQ(calls, 2);
}
