/*
 * Checks what the process-wide Log delivers to its subscribers, to which of them, and from which
 * threads. The fixture subscribes a recorder before a test and removes it afterwards, so tests log
 * and then look at the recorded entries. As Log is static, a switch a test changes must be set
 * back before it ends, or later tests would see it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

using engine::Log;
using engine::LogType;

// Fixtures stay out of anonymous namespaces: the test classes derive from them.
class LogTests : public ::testing::Test {
protected:
    struct Captured {
        // Owned copies, because the recorder is handed string views that need not outlive the
        // delivery.
        std::string message;
        std::string stack;
        LogType type;
    };
    void SetUp() override {
        Log::SetConsoleEnabled(false);
        // The callback holds this, so it must be gone before the fixture is destroyed; TearDown
        // sees to that.
        _id = Log::Subscribe([this](std::string_view m, std::string_view s, LogType t) {
            std::lock_guard lock(_mutex);
            _seen.push_back({std::string(m), std::string(s), t});
        });
    }
    void TearDown() override {
        // One test has already unsubscribed this id by the time it gets here, so a second
        // Unsubscribe must be harmless.
        Log::Unsubscribe(_id);
        Log::SetConsoleEnabled(true);
    }
    std::mutex _mutex;
    std::vector<Captured> _seen;
    Log::SubscriptionId _id = 0;
};

TEST_F(LogTests, SubscribersReceiveKindMessageAndStackForErrorsOnly) {
    Log::Info("hello");
    Log::Warning("careful");
    Log::Error("broken");
    Log::Assert(true, "not logged");
    Log::Assert(false, "asserted");
    Log::Exception(std::runtime_error("thrown"));
    // Six calls give five entries, since an assertion that holds logs nothing.
    ASSERT_EQ(_seen.size(), 5u);
    EXPECT_EQ(_seen[0].type, LogType::Log);
    EXPECT_TRUE(_seen[0].stack.empty());
    EXPECT_EQ(_seen[1].type, LogType::Warning);
    EXPECT_TRUE(_seen[1].stack.empty());
    EXPECT_EQ(_seen[2].message, "broken");
    EXPECT_FALSE(_seen[2].stack.empty());
    EXPECT_EQ(_seen[3].type, LogType::Assert);
    EXPECT_EQ(_seen[4].type, LogType::Exception);
    EXPECT_EQ(_seen[4].message, "thrown");
}

TEST_F(LogTests, UnsubscribedSinkGetsNothing) {
    Log::Unsubscribe(_id);
    Log::Info("gone");
    EXPECT_TRUE(_seen.empty());
}

TEST_F(LogTests, DisabledLogDeliversNothing) {
    Log::SetEnabled(false);
    Log::Error("quiet");
    // Switched back on before the check, so the setting is restored whatever the outcome.
    Log::SetEnabled(true);
    EXPECT_TRUE(_seen.empty());
}

TEST_F(LogTests, DebugLinesReachNoOneUntilTurnedOn) {
    Log::Debug("hidden");
    Log::SetDebugEnabled(true);
    Log::Debug("shown");
    Log::SetDebugEnabled(false);
    Log::Debug("hidden again");
    ASSERT_EQ(_seen.size(), 1u);
    EXPECT_EQ(_seen[0].message, "shown");
    EXPECT_EQ(_seen[0].type, LogType::Debug);
    EXPECT_TRUE(_seen[0].stack.empty());
}

TEST_F(LogTests, MessagesFromManyThreadsAreDeliveredWhole) {
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    auto id = Log::Subscribe([&](std::string_view, std::string_view, LogType) {
        // fetch_add returns the count before the addition, so anything but 0 means another thread
        // is in the callback at that moment. The yield below widens the window in which an overlap
        // would show.
        if (inside.fetch_add(1) != 0) overlapped = true;
        std::this_thread::yield();
        inside.fetch_sub(1);
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 200; ++i) Log::Info("line");
        });
    }
    for (auto& t : threads) t.join();
    Log::Unsubscribe(id);
    EXPECT_FALSE(overlapped);
    // 8 threads of 200 lines each. The fixture's list can be read without its mutex because every
    // writer has been joined.
    EXPECT_EQ(_seen.size(), 1600u);
}

// The writer keeps logging while the main thread waits until a delivery is under way, then
// unsubscribes. Unsubscribe has to block until that delivery ends; otherwise gone becomes true
// while the callback is still yielding, and its last line records it.
TEST_F(LogTests, NoDeliveryReachesASubscriberAfterItsUnsubscribeReturns) {
    std::atomic<bool> inside{false};
    std::atomic<bool> gone{false};
    std::atomic<bool> calledAfterGone{false};
    std::atomic<bool> stop{false};
    auto id = Log::Subscribe([&](std::string_view, std::string_view, LogType) {
        inside = true;
        // Stay inside the delivery for a while, so that an unsubscribe that does not wait returns meanwhile.
        for (int i = 0; i < 2000; ++i) std::this_thread::yield();
        if (gone) calledAfterGone = true;
    });
    std::thread writer([&] {
        while (!stop) Log::Info("line");
    });
    while (!inside) std::this_thread::yield();
    Log::Unsubscribe(id);
    gone = true;
    // Gives a delivery that outlived Unsubscribe time to reach its check before the result is
    // read.
    for (int i = 0; i < 2000; ++i) std::this_thread::yield();
    stop = true;
    writer.join();
    EXPECT_FALSE(calledAfterGone);
}

TEST(LogTypeNameTests, NamesAreTheWrittenForms) {
    EXPECT_EQ(engine::LogTypeName(LogType::Error), "Error");
    EXPECT_EQ(engine::LogTypeName(LogType::Assert), "Assert");
    EXPECT_EQ(engine::LogTypeName(LogType::Warning), "Warning");
    EXPECT_EQ(engine::LogTypeName(LogType::Log), "Log");
    EXPECT_EQ(engine::LogTypeName(LogType::Exception), "Exception");
    EXPECT_EQ(engine::LogTypeName(LogType::Debug), "Debug");
}
