#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "engine/async/Task.h"
#include "engine/core/Exceptions.h"
#include "engine/platform/File.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

using engine::File;
using engine::FrameStage;
using engine::Task;
using testing_support::HeadlessWorld;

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
