#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/platform/File.h"
#include "engine/platform/detail/FileWorker.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/HeldFileWorker.h"
#include "tests/support/TempFolder.h"

using engine::File;
using engine::FrameStage;
using engine::Task;
using testing_support::HeadlessWorld;
using testing_support::HeldFileWorker;
using namespace std::chrono_literals;

namespace {

struct ResumePoint {
    FrameStage stage = FrameStage::Count;
    std::thread::id thread;
    std::int64_t frame = 0;
};

Task<std::string> WriteThenRead(engine::FrameLoop& loop, std::filesystem::path path, ResumePoint& resumed) {
    co_await File::WriteAllTextAsync(path, "saved state");
    resumed = {loop.CurrentStage(), std::this_thread::get_id(), loop.Time().frameCount};
    co_return co_await File::ReadAllTextAsync(path);
}

// The warnings and errors logged while it lives.
class LoggedLines {
public:
    LoggedLines()
        : _id(engine::Log::Subscribe(
              [this](std::string_view message, std::string_view, engine::LogType type) {
                  if (type == engine::LogType::Warning) {
                      _warnings.emplace_back(message);
                      if (onWarning) onWarning(_warnings.size());
                  }
                  if (type == engine::LogType::Error) _errors.emplace_back(message);
              })) {}
    ~LoggedLines() { engine::Log::Unsubscribe(_id); }
    LoggedLines(const LoggedLines&) = delete;
    LoggedLines& operator=(const LoggedLines&) = delete;

    const std::vector<std::string>& Warnings() const { return _warnings; }
    const std::vector<std::string>& Errors() const { return _errors; }

    // Called with the number of warnings so far after each one, on the thread that logged it.
    std::function<void(std::size_t)> onWarning;

private:
    std::vector<std::string> _warnings;
    std::vector<std::string> _errors;
    engine::Log::SubscriptionId _id;
};

}  // namespace

TEST(FileAsyncTests, OperationsRunInTheBackgroundAndResumeOnTheMainThreadAtPlatformEvents) {
    HeadlessWorld world;
    const auto path = world.DataFolder() / "Meta.Shop.ShopModuleState.binx";
    ResumePoint resumed;
    Task<std::string> flow = WriteThenRead(world.Loop(), path, resumed);
    File::WaitForAsyncOperations();
    // The write is done, but its task resumes only in the next frame.
    EXPECT_EQ(File::ReadAllText(path), "saved state");
    EXPECT_FALSE(flow.IsCompleted());
    world.Frames(1);
    EXPECT_EQ(resumed.stage, FrameStage::PlatformEvents);
    EXPECT_EQ(resumed.thread, std::this_thread::get_id());
    EXPECT_EQ(resumed.frame, 1);
    File::WaitForAsyncOperations();
    world.Frames(1);
    ASSERT_TRUE(flow.IsCompletedSuccessfully());
    EXPECT_EQ(flow.GetResult(), "saved state");
}

TEST(FileAsyncTests, OperationsKeepTheOrderTheyWereStartedIn) {
    HeadlessWorld world;
    const auto path = world.DataFolder() / "order.txt";
    std::vector<Task<void>> writes;
    for (int i = 0; i < 20; ++i) writes.push_back(File::WriteAllTextAsync(path, std::to_string(i)));
    Task<std::string> read = File::ReadAllTextAsync(path);
    File::WaitForAsyncOperations();
    world.Frames(1);
    for (auto& w : writes) EXPECT_TRUE(w.IsCompletedSuccessfully());
    EXPECT_EQ(read.GetResult(), "19");
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    Task<void> write = File::WriteAllBytesAsync(path, bytes);
    Task<std::vector<std::uint8_t>> readBytes = File::ReadAllBytesAsync(path);
    File::WaitForAsyncOperations();
    world.Frames(1);
    EXPECT_TRUE(write.IsCompletedSuccessfully());
    EXPECT_EQ(readBytes.GetResult(), bytes);
}

TEST(FileAsyncTests, ErrorsReachTheAwaiter) {
    HeadlessWorld world;
    Task<std::vector<std::uint8_t>> read = File::ReadAllBytesAsync(world.DataFolder() / "missing.binx");
    Task<void> write = File::WriteAllTextAsync(world.DataFolder() / "no-folder" / "x.binx", "x");
    File::WaitForAsyncOperations();
    world.Frames(1);
    ASSERT_TRUE(read.IsFaulted());
    EXPECT_THROW(read.GetResult(), engine::FileNotFoundException);
    ASSERT_TRUE(write.IsFaulted());
    EXPECT_THROW(write.GetResult(), engine::IOException);
}

TEST(FileAsyncTests, WithoutAnEngineTheOperationsRunAtOnce) {
    testing_support::TempFolder folder;
    Task<void> write = File::WriteAllTextAsync(folder.Path() / "tool.txt", "made by a tool");
    ASSERT_TRUE(write.IsCompletedSuccessfully());
    Task<std::string> read = File::ReadAllTextAsync(folder.Path() / "tool.txt");
    ASSERT_TRUE(read.IsCompleted());
    EXPECT_EQ(read.GetResult(), "made by a tool");
}

TEST(FileAsyncTests, AWriteStartedBeforeShutdownStillReachesTheDisk) {
    testing_support::TempFolder folder;
    const auto path = folder.Path() / "last.binx";
    {
        engine::EngineOptions options;
        options.dataFolder = folder.Path();
        HeadlessWorld world(options);
        // Nobody awaits it and no frame runs again.
        File::WriteAllTextAsync(path, std::string(1 << 20, 'x')).Forget();
    }
    EXPECT_EQ(File::Length(path), 1 << 20);
}

namespace {

// A running engine whose file worker is held (a slow disk) from the start of each test, with one write
// queued behind the hold; the log's warnings and errors are kept.
class SlowDiskTests : public testing::Test {
protected:
    SlowDiskTests() : world(Options(folder)) {
        held.emplace();
        File::WriteAllTextAsync(path, "queued").Forget();
    }
    static engine::EngineOptions Options(const testing_support::TempFolder& folder) {
        engine::EngineOptions options;
        options.dataFolder = folder.Path();
        return options;
    }

    testing_support::TempFolder folder;
    HeadlessWorld world;
    const std::filesystem::path path = folder.Path() / "queued.txt";
    LoggedLines logged;
    std::optional<HeldFileWorker> held;
};

}  // namespace

// A pause cannot wait for ever: past its limit it goes on, and the write it gave up on still lands.
TEST_F(SlowDiskTests, ABoundedWaitWarnsWhileItWaitsAndGivesUpAtItsLimitWithoutDroppingTheWrites) {
    EXPECT_FALSE(File::WaitForAsyncOperations(300ms, 50ms));
    ASSERT_FALSE(logged.Warnings().empty());
    EXPECT_NE(logged.Warnings().front().find("ms so far, 2 operations left, at most 300 ms in all"),
              std::string::npos)
        << logged.Warnings().front();
    ASSERT_EQ(logged.Errors().size(), 1u);
    EXPECT_NE(logged.Errors()[0].find("did not finish within 300 ms (2 operations left)"), std::string::npos)
        << logged.Errors()[0];
    EXPECT_FALSE(File::Exists(path));

    held->Release();
    EXPECT_TRUE(File::WaitForAsyncOperations(10s));
    EXPECT_EQ(File::ReadAllText(path), "queued");
}

TEST_F(SlowDiskTests, AnUnboundedWaitWarnsEachNoticeUntilTheWritesFinish) {
    // The disk comes back at the second notice, however long the waiting thread took to get there.
    logged.onWarning = [this](std::size_t warnings) {
        if (warnings == 2) held->Release();
    };
    EXPECT_TRUE(File::WaitForAsyncOperations(File::NoLimit, 40ms));
    logged.onWarning = nullptr;
    EXPECT_GE(logged.Warnings().size(), 2u) << "one warning per notice while it waits";
    for (const std::string& warning : logged.Warnings())
        EXPECT_EQ(warning.find("at most"), std::string::npos);
    EXPECT_TRUE(logged.Errors().empty());
    EXPECT_EQ(File::ReadAllText(path), "queued");
}

// At exit nothing would finish a write that the wait gave up on, so the last wait keeps going on a slow
// disk, and says so.
TEST(FileAsyncTests, TheShutdownWaitLogsASlowDiskAndStillWritesEverything) {
    testing_support::TempFolder folder;
    const auto path = folder.Path() / "last.txt";
    LoggedLines logged;
    std::optional<HeldFileWorker> held;
    // The disk comes back once the last wait has said it is waiting.
    logged.onWarning = [&held](std::size_t) { held->Release(); };
    {
        engine::EngineOptions options;
        options.dataFolder = folder.Path();
        HeadlessWorld world(options);
        held.emplace();
        File::WriteAllTextAsync(path, "kept").Forget();
    }
    logged.onWarning = nullptr;
    EXPECT_EQ(File::ReadAllText(path), "kept");
    ASSERT_FALSE(logged.Warnings().empty());
    EXPECT_NE(logged.Warnings().front().find("Waiting for the file writes in progress"), std::string::npos);
    EXPECT_TRUE(logged.Errors().empty());
}

// The worker's queue wraps round its array and grows while jobs wait: whatever its state, jobs run in
// the order they were submitted, and none is lost.
TEST(FileAsyncTests, JobsKeepTheirOrderWhileTheQueueWrapsAndGrows) {
    std::mutex mutex;
    std::vector<int> ran;
    int next = 0;
    const auto submit = [&](int count) {
        for (int i = 0; i < count; ++i) {
            engine::detail::FileWorker::Shared().Submit([&, n = next++] {
                std::lock_guard lock(mutex);
                ran.push_back(n);
            });
        }
    };
    // Each round leaves the queue's start further along its array before many more jobs wait.
    for (const int waiting : {3, 6, 13, 40, 5}) {
        HeldFileWorker held;
        submit(waiting);
        held.Release();
        File::WaitForAsyncOperations();
    }
    std::vector<int> expected(static_cast<std::size_t>(next));
    for (int i = 0; i < next; ++i) expected[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(ran, expected);
}
