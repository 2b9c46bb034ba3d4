#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/detail/FramePool.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "engine/platform/detail/PosixFiles.h"
#include "game/Core/App/Meta/States/DefaultStateProvider.h"
#include "game/Core/App/Meta/States/StateBase.h"
#include "tests/game/Core/App/Meta/Support/MetaTestContext.h"
#include "tests/game/Core/App/Meta/Support/TestRecords.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/HeldFileWorker.h"
#include "tests/support/TempFolder.h"

using namespace meta_test_support;

namespace local_save_provider_tests {

// A tracked record whose text cannot be written while its value is not finite.
class BrokenState : public game::StateBase {
public:
    static constexpr std::string_view TypeName = "Tests.Meta.BrokenState";
    double Value = 0;
    template <class V>
    void Visit(V& v) {
        v("Value", Value);
    }
};

}  // namespace local_save_provider_tests

using namespace local_save_provider_tests;

class LocalSaveProviderTests : public ::testing::Test {
protected:
    template <class T>
    std::unique_ptr<game::DefaultStateProvider<T>> Make() {
        return std::make_unique<game::DefaultStateProvider<T>>(meta.Migrator(), meta.Serializer(),
                                                               meta.Saves());
    }
    std::vector<std::uint8_t> FileBytes(std::string_view typeName) {
        return engine::File::ReadAllBytes(meta.Saves().SavePathFromTypeName(typeName));
    }

    MetaTestContext meta{{"Tests.Meta.WalletState", "Tests.Meta.VisitsState", "Tests.Meta.ProgressState",
                          "Tests.Meta.BrokenState"}};
};

TEST_F(LocalSaveProviderTests, AFileIsTheTextXoredWithTheDeviceIdentifier) {
    game::LocalSaveProvider& saves = meta.Saves();
    saves.Save(WalletState::TypeName, R"({"Coins":1})");
    const std::filesystem::path path = saves.SavePathFromTypeName(WalletState::TypeName);
    EXPECT_EQ(path, meta.SaveDir() / "Tests.Meta.WalletState.binx");
    // "{"Coins":1}" with the key "0f8a2c4e-device", byte by byte; no header, same length as the text.
    const std::vector<std::uint8_t> expected{0x4B, 0x44, 0x7B, 0x0E, 0x5B, 0x0D,
                                             0x47, 0x47, 0x17, 0x55, 0x18};
    EXPECT_EQ(engine::File::ReadAllBytes(path), expected);
    EXPECT_EQ(saves.Load(WalletState::TypeName), R"({"Coins":1})");
}

TEST_F(LocalSaveProviderTests, XorTwiceGivesTheBytesBackForTextsLongerAndShorterThanTheKey) {
    const std::string texts[] = {"", "{}", std::string(1000, 'x') + "\xC3\xA9", R"({"Owner":"Zoë"})"};
    for (const std::string& text : texts) {
        std::vector<std::uint8_t> bytes(text.begin(), text.end());
        meta.Saves().EncryptDecrypt(bytes);
        if (!text.empty()) {
            EXPECT_NE(std::string(bytes.begin(), bytes.end()), text);
        }
        meta.Saves().EncryptDecrypt(bytes);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text);
    }
}

TEST_F(LocalSaveProviderTests, APlainFileIsReadApartAndConvertedOnlyBySave) {
    game::LocalSaveProvider& saves = meta.Saves();
    const auto plain = saves.SavePathFromTypeNameWithoutEncoding(WalletState::TypeName);
    engine::File::WriteAllText(plain, "\xEF\xBB\xBF{\"Coins\":7}");
    EXPECT_TRUE(saves.SaveExist(WalletState::TypeName));
    EXPECT_EQ(saves.LoadPlain(WalletState::TypeName), R"({"Coins":7})");
    EXPECT_EQ(saves.Load(WalletState::TypeName), std::nullopt);
    EXPECT_TRUE(engine::File::Exists(plain));

    saves.Save(WalletState::TypeName, R"({"Coins":7})");
    EXPECT_FALSE(engine::File::Exists(plain));
    EXPECT_EQ(saves.LoadPlain(WalletState::TypeName), std::nullopt);
    EXPECT_EQ(saves.Load(WalletState::TypeName), R"({"Coins":7})");
}

TEST_F(LocalSaveProviderTests, AZeroFilledFileIsDamageAndNeverDecodesToTheKey) {
    game::LocalSaveProvider& saves = meta.Saves();
    const auto path = saves.SavePathFromTypeName(WalletState::TypeName);
    engine::File::WriteAllBytes(path, std::vector<std::uint8_t>(4096, 0));
    try {
        saves.Load(WalletState::TypeName);
        ADD_FAILURE() << "a zero-filled file was decoded";
    } catch (const engine::FormatException& error) {
        EXPECT_EQ(std::string(error.what()).find("0f8a2c4e-device"), std::string::npos) << error.what();
    }
    // Zero bytes shorter than the key are what a text sharing characters with the key gives.
    saves.Save(WalletState::TypeName, R"({"Owner":"0f8a2c4e"})");
    EXPECT_EQ(saves.Load(WalletState::TypeName), R"({"Owner":"0f8a2c4e"})");
}

TEST_F(LocalSaveProviderTests, SavesAreFoundByNameAndClearedWholesale) {
    game::LocalSaveProvider& saves = meta.Saves();
    EXPECT_FALSE(saves.SaveExist());
    EXPECT_FALSE(saves.SaveExist(VisitsState::TypeName));
    EXPECT_EQ(saves.Load(VisitsState::TypeName), std::nullopt);
    saves.Save(VisitsState::TypeName, "{}");
    EXPECT_TRUE(saves.SaveExist());
    EXPECT_TRUE(saves.SaveExist(VisitsState::TypeName));
    EXPECT_FALSE(saves.SaveExist(WalletState::TypeName));

    saves.ClearSaves();
    EXPECT_TRUE(engine::Directory::Exists(meta.SaveDir()));
    EXPECT_TRUE(engine::Directory::GetFiles(meta.SaveDir()).empty());
    engine::Directory::Delete(meta.SaveDir(), true);
    saves.ClearSaves();
    EXPECT_TRUE(engine::Directory::Exists(meta.SaveDir()));
    EXPECT_FALSE(saves.SaveExist());
}

TEST_F(LocalSaveProviderTests, OnlyTheNamesOfRegisteredRecordsBecomeFiles) {
    game::LocalSaveProvider& saves = meta.Saves();
    const char* names[] = {"../../outside", "/etc/passwd", "Tests.Meta.Unknown", "",
                           "Tests.Meta.WalletState/x"};
    for (const char* name : names) {
        EXPECT_THROW(saves.Save(name, "{}"), engine::InvalidOperationException) << name;
        EXPECT_THROW(saves.SaveAsync(name, "{}").GetResult(), engine::InvalidOperationException) << name;
        EXPECT_THROW(saves.Load(name), engine::InvalidOperationException) << name;
    }
    EXPECT_TRUE(engine::Directory::GetFiles(meta.SaveDir()).empty());
    EXPECT_FALSE(engine::File::Exists(meta.SaveDir().parent_path().parent_path() / "outside.binx"));
}

TEST_F(LocalSaveProviderTests, AnEmptyDeviceIdentifierIsRefused) {
    meta_test_support::FakePreferencesProvider preferences;
    meta_test_support::FakeTimeProvider clock;
    game::LastSaveTimeProvider lastSave(preferences, clock);
    EXPECT_THROW(game::LocalSaveProvider(lastSave, "", meta.SaveDir(), {}), engine::ArgumentException);
}

TEST_F(LocalSaveProviderTests, AFullSaveWritesTheChangedAndTheUntrackedRecords) {
    auto wallet = Make<WalletState>();
    auto visits = Make<VisitsState>();
    auto progress = Make<ProgressState>();
    meta.WriteSaveText(ProgressState::TypeName, R"({"Version":2,"Total":5})");
    const std::vector<game::IStateWrapper*> states{wallet.get(), visits.get(), progress.get()};

    // The new wallet (a default, so changed), the untracked visits; the read progress is unchanged.
    ASSERT_TRUE(meta.Saves().Save(states, 1).GetResult());
    EXPECT_EQ(meta.ReadSaveText(WalletState::TypeName), R"({"Coins":0,"Owner":""})");
    EXPECT_EQ(meta.ReadSaveText(VisitsState::TypeName), R"({"Visits":0})");
    EXPECT_EQ(meta.ReadSaveText(ProgressState::TypeName), R"({"Version":2,"Total":5})");
    EXPECT_FALSE(wallet->State().IsChanged());

    // Nothing changed: only the untracked record is written.
    wallet->State().Coins = 9;
    visits->State().Visits = 2;
    progress->State().Total = 6;
    ASSERT_TRUE(meta.Saves().Save(states, 2).GetResult());
    EXPECT_EQ(meta.ReadSaveText(WalletState::TypeName), R"({"Coins":0,"Owner":""})");
    EXPECT_EQ(meta.ReadSaveText(VisitsState::TypeName), R"({"Visits":2})");
    EXPECT_EQ(meta.ReadSaveText(ProgressState::TypeName), R"({"Version":2,"Total":5})");

    progress->State().SetChanged();
    ASSERT_TRUE(meta.Saves().Save(states, 3).GetResult());
    EXPECT_NE(meta.ReadSaveText(ProgressState::TypeName).find(R"("Total":6)"), std::string::npos);
    EXPECT_FALSE(progress->State().IsChanged());
}

TEST_F(LocalSaveProviderTests,
       ARecordThatCannotBeWrittenIsLoggedKeptChangedAndRetriedWhileTheOthersAreWritten) {
    auto wallet = Make<WalletState>();
    auto broken = Make<BrokenState>();
    auto progress = Make<ProgressState>();
    broken->State().Value = std::numeric_limits<double>::infinity();
    engine::Directory::Delete(meta.SaveDir(), true);

    std::vector<std::string> errors;
    auto id = engine::Log::Subscribe([&](std::string_view message, std::string_view, engine::LogType type) {
        if (type == engine::LogType::Error) errors.emplace_back(message);
    });
    const bool saved = meta.Saves().Save({wallet.get(), broken.get(), progress.get()}, 1).GetResult();
    engine::Log::Unsubscribe(id);

    EXPECT_FALSE(saved);
    // The folder was made again; the records before and after the failing one are written and accepted.
    EXPECT_EQ(meta.ReadSaveText(WalletState::TypeName), R"({"Coins":0,"Owner":""})");
    EXPECT_FALSE(wallet->State().IsChanged());
    EXPECT_TRUE(meta.Saves().SaveExist(ProgressState::TypeName));
    EXPECT_FALSE(progress->State().IsChanged());
    EXPECT_FALSE(meta.Saves().SaveExist(BrokenState::TypeName));
    EXPECT_TRUE(broken->State().IsChanged());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Tests.Meta.BrokenState"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("infinity cannot be written"), std::string::npos) << errors[0];

    // The next save retries it, and once it can be written the save succeeds.
    broken->State().Value = 2.5;
    EXPECT_TRUE(meta.Saves().Save({wallet.get(), broken.get(), progress.get()}, 2).GetResult());
    EXPECT_EQ(meta.ReadSaveText(BrokenState::TypeName), R"({"Value":2.5})");
    EXPECT_FALSE(broken->State().IsChanged());
}

TEST_F(LocalSaveProviderTests, AFileThatCannotBeWrittenFailsOnlyItsRecord) {
    auto wallet = Make<WalletState>();
    auto visits = Make<VisitsState>();
    // A folder where the wallet's file should be: renaming over it fails.
    engine::Directory::CreateDirectory(meta.Saves().SavePathFromTypeName(WalletState::TypeName));
    EXPECT_FALSE(meta.Saves().Save({wallet.get(), visits.get()}, 1).GetResult());
    EXPECT_TRUE(wallet->State().IsChanged());
    EXPECT_EQ(meta.ReadSaveText(VisitsState::TypeName), R"({"Visits":0})");
    // Nothing half-written is left beside the saves.
    for (const auto& entry : std::filesystem::directory_iterator(meta.SaveDir()))
        EXPECT_FALSE(entry.path().string().ends_with(engine::File::TemporarySuffix)) << entry.path();
}

// With the engine running, the files are written by the file worker: the save hands them over and its
// task ends on the main thread once they are on the disk. A record is accepted when handed over, so a
// change made meanwhile waits for the next save; one whose file fails is marked changed again.
TEST_F(LocalSaveProviderTests, WithTheEngineRunningAFullSaveWritesInTheBackgroundAndReportsWhenDone) {
    testing_support::HeadlessWorld world;
    auto wallet = Make<WalletState>();
    auto visits = Make<VisitsState>();
    auto progress = Make<ProgressState>();
    engine::Directory::CreateDirectory(meta.Saves().SavePathFromTypeName(ProgressState::TypeName));
    std::vector<std::string> errors;
    auto id = engine::Log::Subscribe([&](std::string_view message, std::string_view, engine::LogType type) {
        if (type == engine::LogType::Error) errors.emplace_back(message);
    });
    engine::Task<bool> save;
    {
        testing_support::HeldFileWorker held;
        save = meta.Saves().Save({wallet.get(), visits.get(), progress.get()}, 1);
        EXPECT_FALSE(save.IsCompleted());
        EXPECT_TRUE(meta.Saves().HasPendingWrites());
        EXPECT_FALSE(wallet->State().IsChanged());
        EXPECT_FALSE(meta.Saves().SaveExist(WalletState::TypeName));
        wallet->State().Coins = 4;
        wallet->State().SetChanged();
    }
    engine::File::WaitForAsyncOperations();
    EXPECT_TRUE(errors.empty()) << "a failure is reported on the main thread, when the save ends";
    world.Frames(1);
    engine::Log::Unsubscribe(id);

    ASSERT_TRUE(save.IsCompletedSuccessfully());
    EXPECT_FALSE(save.GetResult());
    EXPECT_FALSE(meta.Saves().HasPendingWrites());
    // Written as it was when handed over; the later change is still to be saved.
    EXPECT_EQ(meta.ReadSaveText(WalletState::TypeName), R"({"Coins":0,"Owner":""})");
    EXPECT_TRUE(wallet->State().IsChanged());
    EXPECT_EQ(meta.ReadSaveText(VisitsState::TypeName), R"({"Visits":0})");
    EXPECT_TRUE(progress->State().IsChanged());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("The record Tests.Meta.ProgressState was not saved"), std::string::npos)
        << errors[0];

    // The next save retries the failed record and writes the later change.
    engine::Directory::Delete(meta.Saves().SavePathFromTypeName(ProgressState::TypeName));
    save = meta.Saves().Save({wallet.get(), visits.get(), progress.get()}, 2);
    engine::File::WaitForAsyncOperations();
    world.Frames(1);
    ASSERT_TRUE(save.IsCompletedSuccessfully());
    EXPECT_TRUE(save.GetResult());
    EXPECT_EQ(meta.ReadSaveText(WalletState::TypeName), R"({"Coins":4,"Owner":""})");
    EXPECT_FALSE(progress->State().IsChanged());
    EXPECT_TRUE(meta.Saves().SaveExist(ProgressState::TypeName));
}

namespace local_save_provider_tests {

// Counts the files the crash-safe write starts (one temporary name per file).
std::atomic<int> g_startedWrites{0};
std::string CountedName() {
    return "counted" + std::to_string(++g_startedWrites);
}

}  // namespace local_save_provider_tests

// Saves keep each record's text, bytes and paths: once every buffer has held a text as long, saving a
// changed record allocates nothing on any thread, from the call to the frame that ends it, and its file
// holds exactly what a save made from scratch writes, whether the text grew or shrank since the last save.
TEST_F(LocalSaveProviderTests, ASteadyStateSaveAllocatesNothingAndWritesWhatAFreshSaveWrites) {
    if (!engine::detail::FramePoolEnabled()) GTEST_SKIP() << "sanitizer builds give every frame to the heap";
    testing_support::HeadlessWorld world;
    auto wallet = Make<WalletState>();
    auto visits = Make<VisitsState>();
    const std::vector<game::IStateWrapper*> states{wallet.get(), visits.get()};
    std::int64_t saveNumber = 0;
    const auto save = [&] {
        engine::Task<bool> saving = meta.Saves().SaveRecords(states, ++saveNumber);
        engine::File::WaitForAsyncOperations();
        world.Frames(1);
        return saving.IsCompletedSuccessfully() && saving.GetResult();
    };
    // The buffers go round between the store, the queue and the file being written: a few saves fill
    // them all.
    wallet->State().Owner = "a long owner name, longer than any below";
    for (int i = 0; i < 4; ++i) {
        wallet->State().Coins = 1000000 + i;
        wallet->State().SetChanged();
        ASSERT_TRUE(save());
    }
    struct Case {
        std::int64_t coins;
        std::string owner;
    };
    for (const Case& step : {Case{7, "short"}, Case{123456, "a longer owner"}, Case{5, ""}}) {
        wallet->State().Coins = step.coins;
        wallet->State().Owner = step.owner;
        wallet->State().SetChanged();
        // The file worker's writes and the resumption it posts back count as well.
        testing_support::AllocationCounter allocations(testing_support::AllocationCounter::Threads::All);
        engine::Task<bool> saving = meta.Saves().SaveRecords(states, ++saveNumber);
        const std::uint64_t handedOver = allocations.Count();
        engine::File::WaitForAsyncOperations();
        // The frame that resumes the save on the main thread and ends its tasks.
        world.Frames(1);
        const std::uint64_t completed = allocations.Count();
        ASSERT_TRUE(saving.IsCompletedSuccessfully());
        EXPECT_TRUE(saving.GetResult());
        EXPECT_EQ(handedOver, 0u) << step.owner;
        EXPECT_EQ(completed, 0u) << step.owner;
        const std::vector<std::uint8_t> kept = FileBytes(WalletState::TypeName);
        // The same text through the one-shot path of a new store.
        testing_support::TempFolder other;
        game::StateTypeName name{std::string(WalletState::TypeName)};
        game::LocalSaveProvider fresh(meta.LastSaveTime(), MetaTestContext::DeviceKey, other.Path(), {&name});
        fresh.Save(WalletState::TypeName, wallet->SerializedState());
        EXPECT_EQ(kept, engine::File::ReadAllBytes(fresh.SavePathFromTypeName(WalletState::TypeName)))
            << step.owner;
        EXPECT_EQ(meta.ReadSaveText(WalletState::TypeName),
                  R"({"Coins":)" + std::to_string(step.coins) + R"(,"Owner":")" + step.owner + R"("})");
    }
}

// A record saved again while its file still waits for the worker is written once, with the newer text,
// and both saves report it written.
TEST_F(LocalSaveProviderTests, ARecordStillWaitingTakesTheNewerSaveAndIsWrittenOnce) {
    testing_support::HeadlessWorld world;
    auto wallet = Make<WalletState>();
    const std::vector<game::IStateWrapper*> states{wallet.get()};
    g_startedWrites = 0;
    engine::detail::SetTemporaryNamePart(&CountedName);
    engine::Task<bool> first;
    engine::Task<bool> second;
    {
        testing_support::HeldFileWorker held;
        wallet->State().Coins = 1;
        first = meta.Saves().SaveRecords(states, 1);
        wallet->State().Coins = 22;
        wallet->State().SetChanged();
        second = meta.Saves().SaveRecords(states, 2);
    }
    engine::File::WaitForAsyncOperations();
    world.Frames(1);
    engine::detail::SetTemporaryNamePart(nullptr);
    EXPECT_EQ(g_startedWrites.load(), 1);
    EXPECT_EQ(meta.ReadSaveText(WalletState::TypeName), R"({"Coins":22,"Owner":""})");
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_TRUE(first.GetResult());
    EXPECT_TRUE(second.GetResult());
    EXPECT_FALSE(wallet->State().IsChanged());
}

TEST_F(LocalSaveProviderTests, ClearingTheSavesWaitsForTheWritesStillPending) {
    testing_support::HeadlessWorld world;
    auto wallet = Make<WalletState>();
    testing_support::HeldFileWorker held;
    engine::Task<bool> save = meta.Saves().Save({wallet.get()}, 1);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        held.Release();
    });
    meta.Saves().ClearSaves();
    release.join();
    EXPECT_FALSE(meta.Saves().SaveExist(WalletState::TypeName)) << "a pending write outlived the clearing";
    world.Frames(1);
    EXPECT_TRUE(save.IsCompletedSuccessfully());
}

namespace local_save_provider_tests {

// The random part of the next temporary file names: "stale" twice, then fresh ones.
std::string StaleThenFresh() {
    static int calls = 0;
    const int call = calls++;
    return call < 2 ? "stale" : "fresh" + std::to_string(call);
}

}  // namespace local_save_provider_tests

TEST_F(LocalSaveProviderTests,
       AStaleTemporaryFileUnderTheNextWritesNameNeitherStopsAFullSaveNorOutlivesTheNextStart) {
    auto wallet = Make<WalletState>();
    auto visits = Make<VisitsState>();
    const std::filesystem::path stale =
        meta.SaveDir() / (".Tests.Meta.WalletState.binx.stale" + std::string(engine::File::TemporarySuffix));
    engine::File::WriteAllText(stale, "half of an older write");

    engine::detail::SetTemporaryNamePart(&StaleThenFresh);
    const bool saved = meta.Saves().Save({wallet.get(), visits.get()}, 1).GetResult();
    engine::detail::SetTemporaryNamePart(nullptr);
    ASSERT_TRUE(saved);
    EXPECT_EQ(meta.ReadSaveText(WalletState::TypeName), R"({"Coins":0,"Owner":""})");
    EXPECT_EQ(meta.ReadSaveText(VisitsState::TypeName), R"({"Visits":0})");
    EXPECT_TRUE(engine::File::Exists(stale));

    // The next start's store clears what earlier processes left, and only that.
    game::LocalSaveProvider nextStart(meta.LastSaveTime(), MetaTestContext::DeviceKey, meta.SaveDir(), {});
    EXPECT_FALSE(engine::File::Exists(stale));
    EXPECT_EQ(engine::Directory::GetFiles(meta.SaveDir()).size(), 2u);
    EXPECT_EQ(meta.ReadSaveText(WalletState::TypeName), R"({"Coins":0,"Owner":""})");
}

TEST_F(LocalSaveProviderTests, ANewDeviceIdentifierBesideSaveFilesIsReportedInPlainWords) {
    std::vector<std::string> errors;
    auto id = engine::Log::Subscribe([&](std::string_view message, std::string_view, engine::LogType type) {
        if (type == engine::LogType::Error) errors.emplace_back(message);
    });
    EXPECT_FALSE(meta.Saves().ReportNewDeviceIdentifier());
    meta.WriteSaveText(WalletState::TypeName, R"({"Coins":3})");
    EXPECT_TRUE(meta.Saves().ReportNewDeviceIdentifier());
    engine::Log::Unsubscribe(id);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("device identifier was lost"), std::string::npos) << errors[0];
    // The files stay as they are.
    EXPECT_EQ(meta.ReadSaveText(WalletState::TypeName), R"({"Coins":3})");
}

TEST_F(LocalSaveProviderTests, TheServerCopyIsWrittenAsynchronouslyUnderRegisteredNames) {
    engine::Task<void> write = meta.Saves().SaveAsync(std::string(VisitsState::TypeName), R"({"Visits":3})");
    // Without an engine on this thread the write happens at once.
    write.GetResult();
    EXPECT_EQ(meta.ReadSaveText(VisitsState::TypeName), R"({"Visits":3})");
}
