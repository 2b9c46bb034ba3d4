/*
 * Checks the editor's scheduler, which records notifications as JSON in a file where the phones
 * pass them to the platform. SchedulePush asks the permission, logs the outcome and leaves the
 * writing to the file worker, so a test has to call WaitForAsyncOperations before it reads the
 * file. Reset empties the recorded list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "engine/platform/File.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"
#include "game/Services/Notifications/Permission/IPushNotificationPermissionChecker.h"
#include "game/Services/Notifications/Sender/PushProviderEditor.h"
#include "tests/game/Utils/Support/LogCapture.h"
#include "tests/support/HeadlessWorld.h"

namespace game::test {
namespace {

// Starts without the permission, so a test has to set granted before anything is recorded.
struct Permission final : IPushNotificationPermissionChecker {
    bool HasPermission() const override { return granted; }
    bool ShouldRequestAccess() const override { return false; }
    void CountRequestPermissionAttempt() override {}
    engine::Task<void> RequestPermission() override { return engine::CompletedTask(); }
    bool granted = false;
};

TEST(PushProviderEditorTests, NotificationsAreRecordedOnlyWithThePermissionAndClearedByAReset) {
    testing_support::HeadlessWorld world;
    Permission permission;
    PushProviderEditor provider(world.Engine().GetPlatform().GetApplication(), permission);
    const engine::DateTime fireTime(2024, 5, 6, 21, 30, 0, engine::DateTimeKind::Local);
    LogCapture log;
    provider.Reset();
    provider.SchedulePush("Chest", "Your chest", "It is open", fireTime);
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message, "[PUSH | Cleared ]");
    EXPECT_EQ(log.Entries()[1].message, "[PUSH | Could not schedule push Chest: permission not granted");
    EXPECT_EQ(log.Entries()[1].type, engine::LogType::Warning);

    permission.granted = true;
    provider.SchedulePush("Chest", "Your chest", "It is open", fireTime);
    // Without this wait the read could come before the worker has written the file.
    engine::File::WaitForAsyncOperations();
    const std::string text = engine::File::ReadAllText(provider.FilePath());
    // The JSON is compared as exact text, so the order of the fields and the missing spaces count
    // as well.
    EXPECT_NE(
        text.find(
            R"("channel":{"id":"game","name":"game","description":"game Notifications","importance":4})"),
        std::string::npos)
        << text;
    // The pattern ends right after the separator, which leaves the format of the time in
    // intentData open, while fireTime itself is fixed as 21:30 without an offset.
    EXPECT_NE(
        text.find(
            R"({"title":"Your chest","text":"It is open","smallIcon":"notification_small_icon","fireTime":"2024-05-06T21:30:00","intentData":"Chest&)"),
        std::string::npos)
        << text;
    EXPECT_NE(log.Entries().back().message.find("(LOCAL)]: Your chest: It is open"), std::string::npos);

    provider.Reset();
    engine::File::WaitForAsyncOperations();
    EXPECT_NE(engine::File::ReadAllText(provider.FilePath()).find(R"("notifications":[])"),
              std::string::npos);
}

// The file worker is held by a read of a pipe that nobody writes yet: a schedule made meanwhile
// returns without its file, which the worker writes once it is free.
TEST(PushProviderEditorTests, TheScheduleIsWrittenByTheFileWorkerNotTheMainThread) {
    testing_support::HeadlessWorld world;
    Permission permission;
    permission.granted = true;
    PushProviderEditor provider(world.Engine().GetPlatform().GetApplication(), permission);
    const std::filesystem::path pipe = world.DataFolder() / "held";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for reading blocks until someone opens it for writing, so the worker stays
    // busy with this call.
    engine::Task<std::vector<std::uint8_t>> held = engine::File::ReadAllBytesAsync(pipe);

    provider.SchedulePush("Chest", "Your chest", "It is open", engine::DateTime(2024, 5, 6, 21, 30, 0));
    provider.SchedulePush("Evening", "Come back", "Your pets miss you",
                          engine::DateTime(2024, 5, 6, 22, 0, 0));
    // A check that lets the test go on: returning here would leave the worker blocked on the pipe.
    EXPECT_FALSE(engine::File::Exists(provider.FilePath())) << "written on the main thread";

    { std::ofstream release(pipe); }
    engine::File::WaitForAsyncOperations();
    const std::string text = engine::File::ReadAllText(provider.FilePath());
    EXPECT_NE(text.find("Your chest"), std::string::npos) << text;
    EXPECT_NE(text.find("Come back"), std::string::npos) << text;
    // The held read reports its completion to the main thread on a frame.
    world.Frames(1);
    EXPECT_TRUE(held.IsCompleted());
}

}  // namespace
}  // namespace game::test
