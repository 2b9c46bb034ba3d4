/*
 * Checks reading, writing, moving and deleting files, listing and clearing folders, and appending
 * to a log, on the real disk inside a TempFolder made afresh by each test. Two ideas recur. A
 * write goes through a temporary file beside its target, so tests count the raw folder entries or
 * kill a writing process to see what is left. And an absent file or folder is an ordinary answer
 * for some calls (false, no value, 0) but an exception for others, so each test pins down which.
 * One test swaps the process-wide naming of temporary files and must put it back.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Exceptions.h"
#include "engine/platform/AppendStream.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "engine/platform/detail/PosixFiles.h"
#include "tests/support/TempFolder.h"

using engine::AppendStream;
using engine::Directory;
using engine::File;
using testing_support::TempFolder;

namespace {

std::vector<std::uint8_t> Bytes(std::size_t count, std::uint8_t value) {
    return std::vector<std::uint8_t>(count, value);
}

// Lists the raw entries, subfolders and temporary files included, which Directory::GetFiles leaves
// out. It does not descend, and the order is whatever the system gives, so callers use only the
// count.
std::vector<std::filesystem::path> AllEntries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) entries.push_back(entry.path());
    return entries;
}

// Polled while another process is writing in the folder, so it looks at the size reached so far
// and not merely at the name.
bool HasTemporaryFile(const std::filesystem::path& folder, std::uintmax_t minimumSize) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::error_code ignored;
        if (entry.path().string().ends_with(File::TemporarySuffix) && entry.file_size(ignored) >= minimumSize)
            return true;
    }
    return false;
}

}  // namespace

TEST(FileTests, WrittenBytesAndTextReadBack) {
    TempFolder folder;
    const auto path = folder.Path() / "data.bin";
    // The zeros in the middle and the 255 would expose code that stops at a terminator or mistakes
    // a byte for an end-of-file mark.
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 255, 0, 7};
    File::WriteAllBytes(path, bytes);
    EXPECT_TRUE(File::Exists(path));
    EXPECT_EQ(File::Length(path), 6);
    EXPECT_EQ(File::ReadAllBytes(path), bytes);

    File::WriteAllText(path, "héllo");
    EXPECT_EQ(File::ReadAllText(path), "héllo");
    // Length counts bytes, not letters: the accented letter takes two bytes in UTF-8, so five
    // letters make 6.
    EXPECT_EQ(File::Length(path), 6);

    // Empty text still leaves a file, of length zero, and nothing of the longer text before it.
    File::WriteAllText(path, "");
    EXPECT_EQ(File::ReadAllText(path), "");
    // Only the file itself is left: no temporary files.
    EXPECT_EQ(AllEntries(folder.Path()).size(), 1u);
}

TEST(FileTests, ReadingTextDropsAByteOrderMark) {
    TempFolder folder;
    const auto path = folder.Path() / "bom.txt";
    File::WriteAllBytes(path, std::vector<std::uint8_t>{0xEF, 0xBB, 0xBF, 'o', 'k'});
    EXPECT_EQ(File::ReadAllText(path), "ok");
    // Only the text reader strips the mark; the raw read returns its 3 bytes and the 2 letters, 5
    // in all.
    EXPECT_EQ(File::ReadAllBytes(path).size(), 5u);
}

TEST(FileTests, MissingFilesAndFoldersGiveClearErrors) {
    TempFolder folder;
    const auto missing = folder.Path() / "missing.txt";
    EXPECT_FALSE(File::Exists(missing));
    // A folder does not count as an existing file, even though something is there under that path.
    EXPECT_FALSE(File::Exists(folder.Path()));
    EXPECT_THROW(File::ReadAllBytes(missing), engine::FileNotFoundException);
    EXPECT_THROW(File::Length(missing), engine::FileNotFoundException);
    EXPECT_THROW(File::ReadAllText(folder.Path()), engine::IOException);
    // Uses try and catch instead of EXPECT_THROW because the message is checked too: it has to
    // name the path that failed.
    try {
        File::WriteAllText(folder.Path() / "no-such-folder" / "x.txt", "x");
        FAIL() << "expected an IOException";
    } catch (const engine::IOException& e) {
        EXPECT_NE(std::string(e.what()).find("no-such-folder"), std::string::npos) << e.what();
    }
    // Asking for the time of a missing file, or deleting it, is not an error, unlike reading it or
    // asking for its length above.
    EXPECT_FALSE(File::LastWriteTimeUtc(missing).has_value());
    EXPECT_FALSE(File::Delete(missing));
}

TEST(FileTests, DeleteMoveAndLastWriteTime) {
    TempFolder folder;
    const auto a = folder.Path() / "a.txt";
    const auto b = folder.Path() / "b.txt";
    File::WriteAllText(a, "first");
    const auto written = File::LastWriteTimeUtc(a);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->Kind(), engine::DateTimeKind::Utc);
    // Compared with a minute's tolerance, since some time passes between the write and this check.
    EXPECT_LT((engine::Clock::UtcNow() - *written).Duration(), engine::TimeSpan::FromMinutes(1));

    File::Move(a, b);
    EXPECT_FALSE(File::Exists(a));
    EXPECT_EQ(File::ReadAllText(b), "first");

    File::WriteAllText(a, "second");
    // Without the overwrite argument an existing target is refused. Both files must survive the
    // refusal: b is read next, and a is still there to be moved with overwriting.
    EXPECT_THROW(File::Move(a, b), engine::IOException);
    EXPECT_EQ(File::ReadAllText(b), "first");
    File::Move(a, b, true);
    EXPECT_EQ(File::ReadAllText(b), "second");
    // By now a is gone while b exists, so the missing source is what gets reported, not the
    // occupied target.
    EXPECT_THROW(File::Move(a, b), engine::FileNotFoundException);

    EXPECT_TRUE(File::Delete(b));
    EXPECT_FALSE(File::Exists(b));
}

TEST(FileTests, AtomicWriteLeavesTheOldOrTheNewContentWhenTheWriterIsKilled) {
    TempFolder folder;
    const auto path = folder.Path() / "save.binx";
    const std::size_t oldSize = 1 << 20;
    // 48 MiB against the old 1 MiB: large enough that a write takes a while and can be caught half
    // done, and different in size so the two contents cannot be confused.
    const std::size_t newSize = 48 << 20;
    File::WriteAllBytes(path, Bytes(oldSize, 'a'));
    const std::vector<std::uint8_t> next = Bytes(newSize, 'b');

    for (int round = 0; round < 4; ++round) {
        const pid_t child = fork();
        // Must stop the test when fork fails: with a child of -1, the kill below would go to every
        // process this one may signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Keeps replacing the file until killed.
            for (;;) File::WriteAllBytes(path, next);
        }
        // Kill it in the middle of a write: once its temporary file holds part of the new content, at
        // varying depths in later rounds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The threshold is 48 / 8 = 6 MiB times the round, so the waits are for 6, 12, 18 and 24
        // MiB. The deadline keeps a stalled child from hanging the test.
        while (!HasTemporaryFile(folder.Path(), (round + 1) * (newSize / 8)) &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ::kill(child, SIGKILL);
        // Waiting reaps the child and makes sure it has stopped writing before the file is read.
        // The status then shows that a signal ended it, not an exit of its own.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::vector<std::uint8_t> content = File::ReadAllBytes(path);
        // Size and each byte are checked, so a cut-off or mixed file matches neither case. The new
        // content is valid as well, because the child may have finished a replacement before the
        // kill.
        const bool isOld = content.size() == oldSize &&
                           std::all_of(content.begin(), content.end(), [](auto c) { return c == 'a'; });
        const bool isNew = content.size() == newSize &&
                           std::all_of(content.begin(), content.end(), [](auto c) { return c == 'b'; });
        ASSERT_TRUE(isOld || isNew) << "round " << round << ": " << content.size() << " bytes";
        // A temporary file left by the killed writer is never listed as a file of the folder.
        EXPECT_EQ(Directory::GetFiles(folder.Path()), std::vector<std::filesystem::path>{path});
        // Puts the old content back so that the next round can again tell old from new.
        File::WriteAllBytes(path, Bytes(oldSize, 'a'));
    }
}

namespace {

// Names the temporary files of the next writes "clash", "clash", "n2", "n3"...
std::string ClashingThenFreshNames() {
    // The counter lives as long as the process. Calls 0 and 1 return the taken name, so a writer
    // that draws a second name meets the same file again; call 2 returns the free "n2".
    static int calls = 0;
    const int call = calls++;
    return call < 2 ? "clash" : "n" + std::to_string(call);
}

}  // namespace

TEST(FileTests, AWriteGetsPastAFileLeftUnderTheNameItWouldHaveTaken) {
    TempFolder folder;
    const auto path = folder.Path() / "save.binx";
    // What a killed process with this process's id left behind, under the very name this write draws.
    const auto stale = folder.Path() / (".save.binx.clash" + std::string(File::TemporarySuffix));
    File::WriteAllText(stale, "partial");
    // Installed only after the stale file is written, as that write would otherwise use up a
    // "clash" itself. The setting is global, hence the reset with nullptr after the two writes.
    engine::detail::SetTemporaryNamePart(&ClashingThenFreshNames);
    File::WriteAllText(path, "new");
    File::WriteAllText(path, "newer");
    engine::detail::SetTemporaryNamePart(nullptr);
    EXPECT_EQ(File::ReadAllText(path), "newer");
    // The stale file is stepped around, not overwritten, renamed or removed.
    EXPECT_EQ(File::ReadAllText(stale), "partial");
    EXPECT_EQ(AllEntries(folder.Path()).size(), 2u);
}

TEST(DirectoryTests, DeletingTemporaryFilesLeavesEveryOtherFile) {
    TempFolder folder;
    const auto root = folder.Path();
    File::WriteAllText(root / "a.binx", "1");
    File::WriteAllText(root / ".a.binx.123-4.writing", "old scheme");
    File::WriteAllText(root / ".a.binx.0123456789abcdef.writing", "new scheme");
    File::WriteAllText(root / "a.binx.damaged-20260101T000000Z", "kept");
    Directory::CreateDirectory(root / "nested");
    File::WriteAllText(root / "nested" / ".b.binx.1-1.writing", "not this folder's");
    // Both dotted names ending in .writing go, whatever stands in the middle. The three entries
    // left are a.binx, the damaged copy and the nested folder, whose own temporary file is
    // untouched.
    EXPECT_EQ(Directory::DeleteTemporaryFiles(root), 2u);
    EXPECT_EQ(AllEntries(root).size(), 3u);
    EXPECT_TRUE(File::Exists(root / "a.binx"));
    EXPECT_TRUE(File::Exists(root / "a.binx.damaged-20260101T000000Z"));
    EXPECT_TRUE(File::Exists(root / "nested" / ".b.binx.1-1.writing"));
    EXPECT_EQ(Directory::DeleteTemporaryFiles(root), 0u);
    EXPECT_EQ(Directory::DeleteTemporaryFiles(root / "missing"), 0u);
}

TEST(DirectoryTests, CreateListAndDelete) {
    TempFolder folder;
    const auto root = folder.Path() / "SaveData";
    EXPECT_FALSE(Directory::Exists(root));
    EXPECT_FALSE(Directory::LastWriteTimeUtc(root).has_value());
    // The root does not exist yet, so one call has to create three levels.
    Directory::CreateDirectory(root / "nested" / "deeper");
    Directory::CreateDirectory(root);  // exists already: nothing happens
    EXPECT_TRUE(Directory::Exists(root / "nested" / "deeper"));
    EXPECT_TRUE(Directory::LastWriteTimeUtc(root).has_value());

    // Created in reverse order, so the sorted result below cannot come from the order of creation.
    File::WriteAllText(root / "b.binx", "2");
    File::WriteAllText(root / "a.binx", "1");
    File::WriteAllText(root / ".a.binx.123-4.writing", "partial");
    File::WriteAllText(root / "nested" / "c.binx", "3");
    EXPECT_EQ(Directory::GetFiles(root),
              (std::vector<std::filesystem::path>{root / "a.binx", root / "b.binx"}));

    // A folder with content needs the recursive argument; the refusal leaves the folder standing.
    EXPECT_THROW(Directory::Delete(root), engine::IOException);
    EXPECT_TRUE(Directory::Exists(root));
    EXPECT_TRUE(Directory::Delete(root, true));
    EXPECT_FALSE(Directory::Exists(root));
    EXPECT_FALSE(Directory::Delete(root, true));
    // Deleting a missing folder just returns false, but listing one throws, so it cannot pass for
    // an empty folder.
    EXPECT_THROW(Directory::GetFiles(root), engine::IOException);

    Directory::CreateDirectory(root);
    EXPECT_TRUE(Directory::GetFiles(root).empty());
    EXPECT_TRUE(Directory::Delete(root));
}

TEST(DirectoryTests, CreatingAFolderWhereAFileIsFails) {
    TempFolder folder;
    File::WriteAllText(folder.Path() / "taken", "x");
    EXPECT_THROW(Directory::CreateDirectory(folder.Path() / "taken"), engine::IOException);
    EXPECT_FALSE(Directory::Exists(folder.Path() / "taken"));
}

TEST(AppendStreamTests, AppendsEntriesThatReadersSeeAtOnce) {
    TempFolder folder;
    const auto path = folder.Path() / "LogFile";
    File::WriteAllText(path, "head\n");
    AppendStream stream(path);
    // Opening keeps what is there, so the length starts at the 5 bytes of "head\n"; two entries of
    // 4 bytes bring it to 13.
    EXPECT_EQ(stream.Length(), 5);
    stream.Write("one\n");
    EXPECT_EQ(File::ReadAllText(path), "head\none\n");
    stream.Write("two\n");
    EXPECT_EQ(stream.Length(), 13);

    // A second stream on the same file appends after the first one's entries.
    AppendStream other(path);
    other.Write("three\n");
    // The first stream has to write at the current end of the file, not where its own last entry
    // ended, or this would overwrite "three".
    stream.Write("four\n");
    EXPECT_EQ(File::ReadAllText(path), "head\none\ntwo\nthree\nfour\n");

    AppendStream moved = std::move(stream);
    EXPECT_FALSE(stream.IsOpen());  // NOLINT(bugprone-use-after-move): the moved-from state is tested
    moved.Close();
    // Closing twice is allowed; only writing after a close throws.
    moved.Close();
    EXPECT_THROW(moved.Write("x"), engine::ObjectDisposedException);
}

TEST(AppendStreamTests, CreatesAMissingFileAndFailsOnAMissingFolder) {
    TempFolder folder;
    AppendStream stream(folder.Path() / "new.log");
    // Opening alone creates the file, before anything is written, but not a missing parent folder.
    EXPECT_EQ(stream.Length(), 0);
    EXPECT_TRUE(File::Exists(folder.Path() / "new.log"));
    EXPECT_THROW(AppendStream(folder.Path() / "missing" / "x.log"), engine::IOException);
}
