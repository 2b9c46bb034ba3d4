#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/Task.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "engine/platform/FileBatchWriter.h"
#include "engine/platform/detail/PosixFiles.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/HeldFileWorker.h"
#include "tests/support/TempFolder.h"

using engine::File;
using engine::FileBatchWriter;
using engine::FileWrite;
using engine::FileWriteFailure;
using engine::Task;
using testing_support::HeadlessWorld;
using testing_support::HeldFileWorker;

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Counts the files the crash-safe write starts (one temporary name per file).
std::atomic<int> g_startedWrites{0};
std::string CountedName() {
    return "counted" + std::to_string(++g_startedWrites);
}

class CountedWrites {
public:
    CountedWrites() {
        g_startedWrites = 0;
        engine::detail::SetTemporaryNamePart(&CountedName);
    }
    ~CountedWrites() { engine::detail::SetTemporaryNamePart(nullptr); }
};

void Finish(HeadlessWorld& world) {
    File::WaitForAsyncOperations();
    world.Frames(1);
}

}  // namespace

TEST(FileBatchWriterTests, ABatchIsWrittenInTheBackgroundAndResumesOnTheMainThread) {
    HeadlessWorld world;
    const auto folder = world.DataFolder();
    File::WriteAllText(folder / "Wallet.bin", "old plain form");
    FileBatchWriter writer;
    Task<std::vector<FileWriteFailure>> batch;
    {
        HeldFileWorker held;
        batch = writer.Write({{folder / "Wallet.binx", Bytes("wallet"), folder / "Wallet.bin"},
                              {folder / "Quests.binx", Bytes("quests"), {}}});
        // Nothing is written while the worker is busy, and the caller was not kept waiting.
        EXPECT_FALSE(batch.IsCompleted());
        EXPECT_TRUE(writer.HasPendingWrites());
        EXPECT_FALSE(File::Exists(folder / "Wallet.binx"));
    }
    File::WaitForAsyncOperations();
    EXPECT_FALSE(writer.HasPendingWrites());
    EXPECT_EQ(File::ReadAllText(folder / "Wallet.binx"), "wallet");
    EXPECT_EQ(File::ReadAllText(folder / "Quests.binx"), "quests");
    // The file the new one replaces is gone once the new one is written.
    EXPECT_FALSE(File::Exists(folder / "Wallet.bin"));
    EXPECT_FALSE(batch.IsCompleted()) << "the task resumes at the next PlatformEvents, not on the worker";
    world.Frames(1);
    ASSERT_TRUE(batch.IsCompletedSuccessfully());
    EXPECT_TRUE(batch.GetResult().empty());
}

TEST(FileBatchWriterTests, AFileStillWaitingTakesTheNewerBytesAndIsWrittenOnce) {
    HeadlessWorld world;
    const auto folder = world.DataFolder();
    CountedWrites counted;
    FileBatchWriter writer;
    Task<std::vector<FileWriteFailure>> first;
    Task<std::vector<FileWriteFailure>> second;
    {
        HeldFileWorker held;
        first = writer.Write({{folder / "A.binx", Bytes("a1"), {}}, {folder / "B.binx", Bytes("b1"), {}}});
        second = writer.Write({{folder / "A.binx", Bytes("a2"), {}}, {folder / "C.binx", Bytes("c2"), {}}});
    }
    Finish(world);
    EXPECT_EQ(g_startedWrites.load(), 3);
    EXPECT_EQ(File::ReadAllText(folder / "A.binx"), "a2");
    EXPECT_EQ(File::ReadAllText(folder / "B.binx"), "b1");
    EXPECT_EQ(File::ReadAllText(folder / "C.binx"), "c2");
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_TRUE(first.GetResult().empty());
    EXPECT_TRUE(second.GetResult().empty());

    // A file whose write has started is not replaced: the next batch writes it again after it.
    first = writer.Write({{folder / "A.binx", Bytes("a3"), {}}});
    File::WaitForAsyncOperations();
    second = writer.Write({{folder / "A.binx", Bytes("a4"), {}}});
    Finish(world);
    EXPECT_EQ(g_startedWrites.load(), 5);
    EXPECT_EQ(File::ReadAllText(folder / "A.binx"), "a4");
}

TEST(FileBatchWriterTests, AFileThatCannotBeWrittenIsReportedAndTheOthersAreWritten) {
    HeadlessWorld world;
    const auto folder = world.DataFolder();
    // A folder in the way of the rename.
    engine::Directory::CreateDirectory(folder / "Stuck.binx");
    FileBatchWriter writer;
    Task<std::vector<FileWriteFailure>> batch =
        writer.Write({{folder / "First.binx", Bytes("1"), {}},
                      {folder / "Stuck.binx", Bytes("2"), {}},
                      {folder / "missing" / "Third.binx", Bytes("3"), {}},
                      {folder / "Last.binx", Bytes("4"), {}}});
    Finish(world);
    ASSERT_TRUE(batch.IsCompletedSuccessfully());
    const std::vector<FileWriteFailure> failures = batch.GetResult();
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].path, folder / "Stuck.binx");
    EXPECT_EQ(failures[1].path, folder / "missing" / "Third.binx");
    EXPECT_NE(failures[1].reason.find("No such file or directory"), std::string::npos) << failures[1].reason;
    EXPECT_EQ(File::ReadAllText(folder / "First.binx"), "1");
    EXPECT_EQ(File::ReadAllText(folder / "Last.binx"), "4");
    // No temporary file is left behind by the failed writes.
    EXPECT_EQ(engine::Directory::DeleteTemporaryFiles(folder), 0u);
}

TEST(FileBatchWriterTests, WithoutAnEngineTheBatchIsWrittenAtOnce) {
    testing_support::TempFolder folder;
    FileBatchWriter writer;
    Task<std::vector<FileWriteFailure>> batch = writer.Write(
        {{folder.Path() / "A.binx", Bytes("a"), {}}, {folder.Path() / "no" / "B.binx", Bytes("b"), {}}});
    ASSERT_TRUE(batch.IsCompletedSuccessfully());
    const std::vector<FileWriteFailure> failures = batch.GetResult();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, folder.Path() / "no" / "B.binx");
    EXPECT_EQ(File::ReadAllText(folder.Path() / "A.binx"), "a");
    EXPECT_TRUE(writer.Write({}).IsCompletedSuccessfully());
}

TEST(FileBatchWriterTests, BatchesStillQueuedWhenTheWriterGoesAreWritten) {
    HeadlessWorld world;
    const auto folder = world.DataFolder();
    {
        HeldFileWorker held;
        FileBatchWriter writer;
        writer.Write({{folder / "A.binx", Bytes("a"), {}}}).Forget();
    }
    Finish(world);
    EXPECT_EQ(File::ReadAllText(folder / "A.binx"), "a");
}

// Files the caller keeps: the writer takes their bytes and hands back buffers to fill for the next
// write; a file to replace is deleted only by the writes that name it.
TEST(FileBatchWriterTests, KeptFilesAreWrittenRoundAfterRoundAndReplaceOnlyWhenTheyNameAFile) {
    HeadlessWorld world;
    const auto folder = world.DataFolder();
    FileBatchWriter writer;
    FileWrite wallet{folder / "Wallet.binx", {}, {}};
    FileWrite quests{folder / "Quests.binx", {}, {}};
    FileWrite* const files[] = {&wallet, &quests};
    struct Round {
        std::string wallet;
        std::string quests;
        bool replacePlain;
        bool plainLeft;
    };
    const Round rounds[] = {
        {"a long first wallet text", "q", false, true},
        {"short", "a much longer quests text than before", true, false},
        {"wallet three", "", false, true},
    };
    for (const Round& round : rounds) {
        File::WriteAllText(folder / "Wallet.bin", "old plain form");
        wallet.bytes = Bytes(round.wallet);
        quests.bytes = Bytes(round.quests);
        wallet.replaces = round.replacePlain ? folder / "Wallet.bin" : std::filesystem::path();
        Task<std::vector<FileWriteFailure>> batch = writer.WriteKept(files);
        Finish(world);
        ASSERT_TRUE(batch.IsCompletedSuccessfully());
        EXPECT_TRUE(batch.GetResult().empty());
        EXPECT_EQ(File::ReadAllText(folder / "Wallet.binx"), round.wallet);
        EXPECT_EQ(File::ReadAllText(folder / "Quests.binx"), round.quests);
        EXPECT_EQ(File::Exists(folder / "Wallet.bin"), round.plainLeft) << round.wallet;
    }
}
