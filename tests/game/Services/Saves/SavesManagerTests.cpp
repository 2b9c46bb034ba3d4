/*
 * Checks how a save is counted, written locally and then, if asked for and due, uploaded. Save
 * raises the counter, writes the records on the file worker and answers false if an upload was due
 * but failed. The faked server lists uploads by counter value, which ties each one to its save.
 * The delay runs on the world's game time, and disableSave is static, so it reaches beyond a
 * single test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "game/Core/App/Meta/Modules/MetaCore.h"
#include "game/Core/App/SaveLoad/LocalSaveProvider.h"
#include "game/Meta/ServerLeaderboards/LeaderboardOverviewState.h"
#include "game/Services/Saves/SavesCounterState.h"
#include "game/Services/Saves/SavesManager.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

using namespace root_test_support;

// The saves of a signed-in player with the server in use (its client faked).
class SavesManagerTests : public ::testing::Test {
protected:
    SavesManagerTests() : context({.useServer = true, .fakeServer = true}) {
        savesManager = &context.Root().Resolve<game::SavesManager>();
        savesManager->Start();
        server = context.Server();
    }
    // The flag is static and would otherwise stay set for later tests if one ended early.
    ~SavesManagerTests() override { game::SavesManager::disableSave = false; }

    bool Save(bool sendToServer, bool ignoreDelay) {
        engine::Task<bool> save = savesManager->Save(sendToServer, ignoreDelay);
        // The files are written on the file worker; the save ends on the frame after. Frames are
        // stepped slowly while it writes, so that a slow disk does not let game time run on and
        // change what the upload delay decides.
        for (int frame = 0; frame < 400 && !save.IsCompleted(); ++frame) {
            // 400 turns of 25 ms allow up to 10 seconds of real time, with one game frame in each.
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            context.World().Frames(1);
        }
        EXPECT_TRUE(save.IsCompleted()) << "the save did not end within 10 s";
        // The result is read only once the task is complete, so a timeout gives false here.
        return save.IsCompleted() && save.GetResult();
    }
    std::int64_t Counter() { return context.Root().Resolve<game::SavesCounterState>().SavesIterator; }

    MetaRootContext context;
    game::SavesManager* savesManager = nullptr;
    FakeServerManager* server = nullptr;
};

TEST_F(SavesManagerTests, WithSavingDisabledNothingIsCountedOrWritten) {
    game::SavesManager::disableSave = true;
    EXPECT_FALSE(Save(true, true));
    EXPECT_FALSE(engine::Directory::Exists(context.DataFolder() / "SaveData"));
    EXPECT_TRUE(server->uploads.empty());
    // Init clears the flag, and the counter is still 0 after it: the refused save was not counted
    // belatedly.
    game::SavesManager::Init();
    EXPECT_FALSE(game::SavesManager::disableSave);
    EXPECT_EQ(Counter(), 0);
}

TEST_F(SavesManagerTests, ASaveWithNothingChangedStillCountsAndWritesTheUntrackedRecords) {
    ASSERT_TRUE(Save(false, true));
    ASSERT_TRUE(Save(false, true));
    EXPECT_EQ(Counter(), 2);
    EXPECT_EQ(context.CountInfo("Save game 1"), 1);
    EXPECT_EQ(context.CountInfo("Save game 2"), 1);
    auto& saves = context.Root().Resolve<game::LocalSaveProvider>();
    // The file holds 2 after the second save, so the counter is raised before the records are
    // written.
    EXPECT_EQ(saves.Load(game::SavesCounterState::TypeName), R"({"SavesIterator":2})");
    EXPECT_EQ(saves.Load(game::LeaderboardOverviewState::TypeName), R"({"WasOverviewOpened":false})");
    EXPECT_TRUE(server->uploads.empty());
}

TEST_F(SavesManagerTests, UploadsWaitForTheDelaySinceTheLastSuccessfulOneUnlessTheyInsist) {
    // No upload yet: the delay counts from the start of the app.
    EXPECT_TRUE(Save(true, false));
    EXPECT_TRUE(server->uploads.empty());
    context.World().Seconds(10.1);
    EXPECT_TRUE(Save(true, false));
    EXPECT_EQ(server->uploads, (std::vector<std::int64_t>{2}));
    EXPECT_EQ(context.CountInfo("Saved to server"), 1);
    // The counter's record leads the upload.
    EXPECT_EQ(server->lastUpload.front(), "Meta.Saves.SavesCounterState");
    context.World().Seconds(5);
    EXPECT_TRUE(Save(true, false));
    EXPECT_EQ(server->uploads.size(), 1u);
    EXPECT_TRUE(Save(true, true));
    EXPECT_EQ(server->uploads, (std::vector<std::int64_t>{2, 4}));
    EXPECT_EQ(Counter(), 4);
}

TEST_F(SavesManagerTests, AnUploadThatCannotBeMadeOrFailsAnswersFalseAfterTheLocalSave) {
    server->available = false;
    EXPECT_FALSE(Save(true, true));
    EXPECT_TRUE(server->uploads.empty());
    // The record exists although the answer was false, so the local files do not depend on the
    // server.
    EXPECT_TRUE(
        context.Root().Resolve<game::LocalSaveProvider>().SaveExist(game::SavesCounterState::TypeName));

    server->available = true;
    server->uploadSucceeds = false;
    context.World().Seconds(10.1);
    EXPECT_FALSE(Save(true, false));
    // The failure does not count as an upload: the next one is not held back.
    server->uploadSucceeds = true;
    EXPECT_TRUE(Save(true, false));
    // The list includes the attempt that failed: save 1 found no server and left no entry, save 2
    // was refused, and save 3 succeeded without any further waiting.
    EXPECT_EQ(server->uploads, (std::vector<std::int64_t>{2, 3}));
}

TEST_F(SavesManagerTests, ASaveNotSentToTheServerIsOnlyLocal) {
    // The delay has passed and is ignored anyway, so the first argument alone holds the upload
    // back.
    context.World().Seconds(10.1);
    EXPECT_TRUE(Save(false, true));
    EXPECT_TRUE(server->uploads.empty());
}

TEST_F(SavesManagerTests, AFailedDownloadOfTheServerCopyIsLoggedAndTheLocalSavesStay) {
    auto& saves = context.Root().Resolve<game::LocalSaveProvider>();
    ASSERT_TRUE(Save(false, true));
    engine::Task<void> load = savesManager->Load(true);
    for (int i = 0; i < 10 && !load.IsCompleted(); ++i) context.World().Frames(1);
    // GetResult would rethrow an exception stored in the task, so this shows that the failed
    // download ends as a normal load.
    EXPECT_NO_THROW(load.GetResult());
    // The whole list is compared, so both the order of the two lines and the absence of other
    // errors are checked.
    EXPECT_EQ(context.ErrorLines(), (std::vector<std::string>{"Try load from server but no available",
                                                              "Failed to load from server"}));
    EXPECT_TRUE(saves.SaveExist(game::SavesCounterState::TypeName));
}
