/*
 * Exercises the server manager from sign-in to upload and download of the whole save, using a fake
 * server and a real save folder on disk. Init comes first, since saving and loading are refused
 * until the player is signed in. An upload packs the records into one blob; a download checks the
 * blob, waits for queued local writes, builds the new folder beside the old one and then swaps
 * them. Most download tests compare the folder's bytes before and after, because a failed download
 * must leave the local records usable. The last test sets up folders left by a crash and lets a
 * new manager clean them up.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "engine/platform/Device.h"
#include "engine/platform/File.h"
#include "engine/platform/Platform.h"
#include "engine/rpc/RpcStatus.h"
#include "game/Core/VantorServerShared/Services/ServiceContracts.h"
#include "game/Services/Server/SaveCopyCodec.h"
#include "tests/game/Core/App/Meta/Support/TestRecords.h"
#include "tests/game/Services/Server/ServerTestContext.h"
#include "tests/support/HeldFileWorker.h"

using namespace server_test_support;
using game::SaveCopyCodec;
using Pairs = std::vector<SaveCopyCodec::StatePair>;

namespace {

// Keyed by file name, so two snapshots compare equal whatever order the directory is listed in.
// The folder must exist, since iterating a missing one throws.
std::map<std::string, std::vector<std::uint8_t>> FolderBytes(const std::filesystem::path& folder) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = engine::File::ReadAllBytes(entry.path());
    return files;
}

}  // namespace

TEST(ServerManagerTests, EveryCallCarriesTheVersionSettingAndADeadlineAndSignInSendsTheAppVersion) {
    ServerTestContext context;
    game::ServerManager& manager = context.Manager();
    const auto account = context.Run(manager.Init());
    ASSERT_TRUE(account.has_value());
    EXPECT_TRUE(manager.InitDone());
    EXPECT_FALSE(account->IsNewUser);
    EXPECT_EQ(account->LastSaveSource, "Tablet _ 1234");
    EXPECT_EQ(account->LastSaveNumber, 7);
    const engine::DateTime serverTime = context.Run(manager.SyncTime());
    EXPECT_LE((engine::Clock::UtcNow() - serverTime).Duration(), engine::TimeSpan::FromSeconds(5));
    context.Run(manager.GetMailItems());
    context.Run(manager.SetPoints(3, "weekly"));

    const auto calls = context.server.Calls();
    // One call for each step above: sign-in, time, mail and points. The checks below rely on that
    // order, with index 0 as the sign-in and 1 as the time.
    ASSERT_EQ(calls.size(), 4u);
    for (const auto& call : calls) {
        EXPECT_EQ(call.version, "2.5") << call.path;
        EXPECT_TRUE(call.hasDeadline) << call.path;
    }
    const std::string appVersion = context.world.Engine().GetPlatform().GetApplication().Version();
    EXPECT_EQ(calls[0].body,
              game::MessagePackSerializer::PackArguments(std::optional<std::string>("player-with-save"),
                                                         std::optional<std::string>("Saver"),
                                                         std::optional<std::string>(appVersion)));
    // 0xC0 is MessagePack's nil: a call without arguments still has a body, of this single byte.
    EXPECT_EQ(calls[1].body, (std::vector<std::uint8_t>{0xC0}));
    // The account's encrypted id is logged only as a hash.
    for (const std::string& line : context.Lines(engine::LogType::Log))
        EXPECT_EQ(line.find("enc-player-with-save"), std::string::npos) << line;
}

TEST(ServerManagerTests, TheManagerIsUnavailableWhenSwitchedOffBadlyAddressedSignedOutOrOffline) {
    // Each row breaks one condition and leaves the others intact, so a condition that is no longer
    // checked fails its own row. Switching off clears both flags, which keeps the row independent
    // of which of them applies to a test run.
    const struct {
        const char* what;
        std::function<void(ServerTestContext&)> arrange;
    } cases[] = {
        {"switched off", [](ServerTestContext& c) { c.config.UseInBuild = c.config.UseInEditor = false; }},
        {"no address", [](ServerTestContext& c) { c.config._productionUrl = "not an address"; }},
        {"signed out", [](ServerTestContext& c) { c.identity.initialized = false; }},
        {"offline",
         [](ServerTestContext& c) {
             c.world.Engine().GetPlatform().GetDevice().SetInternetReachability(
                 engine::NetworkReachability::NotReachable);
         }},
    };
    for (const auto& c : cases) {
        ServerTestContext context;
        // The row is applied before Build, so the manager is created with the condition already
        // broken.
        c.arrange(context);
        game::ServerManager& manager = context.Build();
        EXPECT_FALSE(manager.Available()) << c.what;
        EXPECT_FALSE(context.Run(manager.Init()).has_value()) << c.what;
        EXPECT_FALSE(manager.InitDone()) << c.what;
        EXPECT_TRUE(context.server.Calls().empty()) << c.what;
    }
    ServerTestContext off;
    off.config.UseInBuild = off.config.UseInEditor = false;
    // Init reports an unavailable server as an empty value, but SyncTime has no such value to
    // return and throws instead.
    EXPECT_THROW(off.Run(off.Build().SyncTime()), engine::InvalidOperationException);
}

TEST(ServerManagerTests, ABannedAccountSignsInWithItsFlagAndAFailedSignInKeepsInitDone) {
    ServerTestContext context;
    context.SignIn("player-banned");
    EXPECT_TRUE(context.Manager().InitDone());
    context.server.SetMode(std::string(game::IAccountInfoService::GetUserInfo),
                           tools::FakeGameServer::Mode::Fail);
    // The second sign-in fails and answers with no account, but the flag set by the first one
    // stays: it means that a sign-in has succeeded, not that the latest one did.
    EXPECT_FALSE(context.Run(context.Manager().Init()).has_value());
    EXPECT_TRUE(context.Manager().InitDone());

    ServerTestContext fresh;
    fresh.SignIn("player-banned");
    // A silent server ends at the sign-in deadline.
    fresh.server.SetMode(std::string(game::IAccountInfoService::GetUtcTime),
                         tools::FakeGameServer::Mode::Silent);
    try {
        // Unlike Init, SyncTime lets the call's error through, so the caller sees the status code.
        fresh.Run(fresh.Manager().SyncTime(), 5);
        ADD_FAILURE() << "no error";
    } catch (const engine::RpcException& e) {
        EXPECT_EQ(e.Code(), engine::RpcStatusCode::DeadlineExceeded);
    }
    ServerTestContext banned;
    banned.identity.id = "player-banned";
    const auto account = banned.Run(banned.Manager().Init());
    ASSERT_TRUE(account.has_value());
    EXPECT_TRUE(account->IsBanned);
    // A ban does not make the sign-in fail: the account arrives with a positive result and the ban
    // as a separate flag, which callers must check for themselves.
    EXPECT_TRUE(account->Result);
}

TEST(ServerManagerTests, AnUploadPacksEveryRecordAndOnlyAnAcceptedOneCountsAsDone) {
    ServerTestContext context;
    game::ServerManager& manager = context.Manager();
    TextState wallet("Tests.Meta.WalletState", R"({"Coins":5})");
    // The padding takes the list past the 64 bytes where packing starts to compress, and spaces
    // before the braces are still valid JSON. The wallet alone would encode to 37 bytes and stay
    // plain.
    TextState visits("Tests.Meta.VisitsState", std::string(200, ' ') + "{}");
    EXPECT_FALSE(context.Run(manager.Save({&wallet}, 1))) << "before sign-in";
    context.SignIn("new-player");
    ASSERT_TRUE(context.Run(manager.Save({&wallet, &visits}, 8)));
    const auto blob = context.server.SaveOf("new-player");
    ASSERT_TRUE(blob.has_value());
    EXPECT_EQ((*blob)[0], 0xC7) << "compressed once 64 bytes long";
    EXPECT_EQ(SaveCopyCodec::Unpack(*blob), (Pairs{{"Tests.Meta.WalletState", R"({"Coins":5})"},
                                                   {"Tests.Meta.VisitsState", visits.SerializedState()}}));
    const auto upload = context.server.CallsTo(std::string(game::ISaveLoadService::SaveCompressed));
    ASSERT_EQ(upload.size(), 1u);
    const engine::DateTime uploaded = context.meta.LastSaveTime().GetLastSaveTime();

    // Two at once: the second answers false without a call.
    auto first = manager.Save({&wallet}, 9);
    auto second = manager.Save({&wallet}, 10);
    // The refusal is there before any frame has run, as the first upload is still in flight. The
    // count below is therefore 2: the earlier upload and the first of this pair.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.GetResult());
    EXPECT_TRUE(context.Run(std::move(first)));
    EXPECT_EQ(context.server.CallsTo(std::string(game::ISaveLoadService::SaveCompressed)).size(), 2u);

    // The clock moves on before the refused upload. Otherwise a time stamped by mistake could
    // equal the old one, and the comparison below would not notice.
    context.meta.Clock().Now += engine::TimeSpan::FromMinutes(5);
    context.server.RefuseUploads(true);
    const engine::DateTime before = context.meta.LastSaveTime().GetLastSaveTime();
    EXPECT_FALSE(context.Run(manager.Save({&wallet}, 11)));
    EXPECT_EQ(context.meta.LastSaveTime().GetLastSaveTime(), before);
    EXPECT_GE(before, uploaded);
}

TEST(ServerManagerTests, ADownloadReplacesTheWholeSaveFolder) {
    ServerTestContext context;
    // A local record that the server's copy does not have. A download that merged records instead
    // of replacing the folder would leave it behind.
    context.meta.WriteSaveText("Tests.Meta.ProgressState", R"({"Level":9})");
    context.SignIn("player-with-save");
    ASSERT_TRUE(context.Run(context.Manager().Load()));
    EXPECT_EQ(context.meta.ReadSaveText("Tests.Meta.WalletState"), R"({"Coins":120})");
    EXPECT_EQ(context.meta.ReadSaveText("Tests.Meta.VisitsState"), R"({"Visits":3})");
    EXPECT_EQ(FolderBytes(context.meta.SaveDir()).size(), 2u) << "the record the copy lacks is gone";
    const auto info = context.Lines(engine::LogType::Log);
    EXPECT_NE(std::find(info.begin(), info.end(), "StartLoading data from server"), info.end());
    EXPECT_NE(std::find(info.begin(), info.end(), "Save loaded"), info.end());
}

// A slow disk: a local write still queued when the copy arrives lands before the swap, so it cannot
// bring the record back into the downloaded folder (here an empty copy, which writes nothing itself).
TEST(ServerManagerTests, ADownloadWaitsForTheLocalWritesStillQueued) {
    ServerTestContext context;
    context.server.SetSave("player-with-save", SaveCopyCodec::Pack(Pairs{}), "elsewhere", 3);
    context.SignIn("player-with-save");
    // The worker has to be held before the write is queued; otherwise the write could finish
    // before the download begins and nothing would be waited for.
    testing_support::HeldFileWorker held;
    engine::Task<void> queued = context.meta.Saves().SaveAsync("Tests.Meta.WalletState", R"({"Coins":5})");
    // The release comes from a second thread because this one is busy running the download, which
    // waits for the held write. The 300 ms must stay below the manager's default bound for that
    // wait, or the download would give up.
    std::thread releaser([&held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        held.Release();
    });
    const bool loaded = context.Run(context.Manager().Load());
    // Joined before any check: the thread uses the held worker by reference, and destroying a
    // std::thread that is still joinable ends the program.
    releaser.join();
    context.Run(std::move(queued));
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(FolderBytes(context.meta.SaveDir()).empty()) << "a queued write came back after the swap";
}

// A disk that does not finish the queued local writes in time: the download gives up rather than swap
// in a folder they could still land in, and the local records are kept, the late write included.
TEST(ServerManagerTests, ADownloadGivesUpWhenTheQueuedLocalWritesOutlastTheirBound) {
    ServerTestContext context;
    context.meta.WriteSaveText("Tests.Meta.WalletState", R"({"Coins":1})");
    context.server.SetSave("player-with-save", SaveCopyCodec::Pack(Pairs{}), "elsewhere", 3);
    context.SignIn("player-with-save");
    // A short bound keeps the test quick, and the worker is not released until the download has
    // given up. The error text checked below repeats this number.
    context.Manager().SetLocalWriteWait(std::chrono::milliseconds(50));
    const auto before = FolderBytes(context.meta.SaveDir());
    testing_support::HeldFileWorker held;
    engine::Task<void> queued = context.meta.Saves().SaveAsync("Tests.Meta.WalletState", R"({"Coins":5})");
    EXPECT_FALSE(context.Run(context.Manager().Load()));
    EXPECT_EQ(FolderBytes(context.meta.SaveDir()), before);
    const auto errors = context.Lines(engine::LogType::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_TRUE(errors.back().starts_with("Failed to load ")) << errors.back();
    EXPECT_NE(errors.back().find("did not finish within 50 ms"), std::string::npos) << errors.back();

    held.Release();
    context.Run(std::move(queued));
    // The write queued before the download still lands in the folder that was kept, so the newer 5
    // replaces the 1 and no local progress is lost.
    EXPECT_EQ(context.meta.ReadSaveText("Tests.Meta.WalletState"), R"({"Coins":5})");
    // The working folders of a swap are named after the save folder with a suffix such as
    // .loading, .loaded or .old, so a dot in a neighbouring name means that one was left behind.
    for (const auto& entry : std::filesystem::directory_iterator(context.meta.SaveDir().parent_path()))
        EXPECT_EQ(entry.path().filename().string().find("."), std::string::npos) << entry.path();
}

TEST(ServerManagerTests, ADamagedCopyLeavesTheSaveFolderByteIdentical) {
    std::vector<std::uint8_t> badBlock =
        SaveCopyCodec::Pack(Pairs{{"Tests.Meta.WalletState", std::string(80, ' ') + "{}"}});
    // The first 8 bytes stay, so the extension header and the declared length still read correctly
    // and the failure comes from the block alone.
    std::fill(badBlock.begin() + 8, badBlock.end(), 0xFF);
    std::vector<std::uint8_t> wrongLength =
        SaveCopyCodec::Pack(Pairs{{"Tests.Meta.WalletState", std::string(80, ' ') + "{}"}});
    ASSERT_EQ(wrongLength[0], 0xC7);
    // The list encodes to 109 bytes, so the declared length becomes 110 with no carry, while the
    // untouched block still yields 109.
    ++wrongLength[7];  // the low byte of the declared plain length
    // An extension with a 6-byte body: the 5-byte length, here 2147483647, and one byte of block.
    // It has to be refused from the number alone, before a buffer of that size is requested.
    std::vector<std::uint8_t> hugeLength = {0xC7, 0x06, 0x63, 0xD2, 0x7F, 0xFF, 0xFF, 0xFF, 0x00};
    // 59 MB, under the limit, from a block of one byte.
    std::vector<std::uint8_t> inflated = {0xC7, 0x06, 0x63, 0xD2, 0x03, 0x90, 0x00, 0x00, 0x00};
    const struct {
        const char* what;
        std::vector<std::uint8_t> blob;
        const char* cause;  // null: "Failed to load save"
    } cases[] = {
        {"bad LZ4 block", badBlock, "LZ4 block"},
        {"declared length disagrees", wrongLength, "LZ4 block"},
        {"declared length over the limit", hugeLength, "more than the limit"},
        {"declared length past the block's reach", inflated, "more than its LZ4 block of 1 bytes can hold"},
        {"not a list of pairs", std::vector<std::uint8_t>{0x92, 0x01, 0x02}, "save copy's list"},
        {"unknown record", SaveCopyCodec::Pack(Pairs{{"Tests.Meta.Unknown", "{}"}}), "is not a saved record"},
        {"text not JSON", SaveCopyCodec::Pack(Pairs{{"Tests.Meta.WalletState", "{oops"}}), "is not JSON"},
    };
    // Each row starts from two good local records and fails at a different stage of the check.
    // Looking for the cause in the last error shows that the intended check caught it, not an
    // earlier one.
    for (const auto& c : cases) {
        ServerTestContext context;
        context.meta.WriteSaveText("Tests.Meta.WalletState", R"({"Coins":1})");
        context.meta.WriteSaveText("Tests.Meta.ProgressState", R"({"Level":2})");
        const auto before = FolderBytes(context.meta.SaveDir());
        context.server.SetSave("player-with-save", c.blob, "elsewhere", 3);
        context.SignIn("player-with-save");
        EXPECT_FALSE(context.Run(context.Manager().Load())) << c.what;
        EXPECT_EQ(FolderBytes(context.meta.SaveDir()), before) << c.what;
        const auto errors = context.Lines(engine::LogType::Error);
        ASSERT_FALSE(errors.empty()) << c.what;
        EXPECT_TRUE(errors.back().starts_with("Failed to load ")) << errors.back();
        EXPECT_NE(errors.back().find(c.cause), std::string::npos) << c.what << ": " << errors.back();
        for (const auto& entry : std::filesystem::directory_iterator(context.meta.SaveDir().parent_path()))
            EXPECT_EQ(entry.path().filename().string().find("."), std::string::npos) << entry.path();
    }
    ServerTestContext nothing;
    nothing.SignIn("new-player");
    EXPECT_FALSE(nothing.Run(nothing.Manager().Load()));
    // Having no copy on the server is an error too, but the message is matched in full, as there
    // is no cause to add.
    EXPECT_EQ(nothing.Lines(engine::LogType::Error).back(), "Failed to load save");
    ServerTestContext signedOut;
    EXPECT_FALSE(signedOut.Run(signedOut.Manager().Load()));
    EXPECT_EQ(signedOut.Lines(engine::LogType::Error).back(), "Try load from server but no available");
}

TEST(ServerManagerTests, ASwapInterruptedByACrashIsFinishedAtTheNextStart) {
    ServerTestContext context;
    context.meta.WriteSaveText("Tests.Meta.WalletState", R"({"Coins":1})");
    const std::filesystem::path saves = context.meta.SaveDir();
    const std::filesystem::path loaded = saves.parent_path() / (saves.filename().string() + ".loaded");
    const std::filesystem::path previous = saves.parent_path() / (saves.filename().string() + ".old");
    // The complete copy was renamed into place, the old folder moved aside, the new one not yet moved in.
    std::filesystem::create_directories(loaded);
    // From here the save folder itself does not exist, as after a crash between the two renames.
    // The player's records are only in the .old folder and, after the next line, in the .loaded
    // one.
    std::filesystem::rename(saves, previous);
    std::filesystem::copy(previous, loaded, std::filesystem::copy_options::overwrite_existing);
    {
        // This record exists only in the .loaded folder, so finding it in the save folder later
        // proves that the new copy was moved in and the old one was not simply put back. It goes
        // through EncryptDecrypt to have the form of a stored file.
        std::vector<std::uint8_t> bytes{'{', '}'};
        context.meta.Saves().EncryptDecrypt(bytes);
        engine::File::WriteAllBytes(loaded / "Tests.Meta.VisitsState.binx", bytes);
    }
    // Creating the manager is what finishes the swap; no sign-in or download is needed. Both
    // working folders must be gone afterwards.
    context.Build();
    EXPECT_TRUE(std::filesystem::exists(saves / "Tests.Meta.VisitsState.binx"));
    EXPECT_FALSE(std::filesystem::exists(loaded));
    EXPECT_FALSE(std::filesystem::exists(previous));

    // A copy still being written is dropped and the folder kept.
    const std::filesystem::path loading = saves.parent_path() / (saves.filename().string() + ".loading");
    // A .loading folder may be incomplete, so unlike .loaded it is never moved into place, even
    // though it sits beside a healthy save folder here.
    std::filesystem::create_directories(loading);
    const auto before = FolderBytes(saves);
    context.Build();
    EXPECT_FALSE(std::filesystem::exists(loading));
    EXPECT_EQ(FolderBytes(saves), before);
}
