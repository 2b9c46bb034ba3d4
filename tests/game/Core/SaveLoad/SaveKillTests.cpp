/*
 * Runs this same test program a second time as a writer that saves records without end, kills it
 * at a random moment and reads back what it left. An environment variable decides which role a
 * process takes, and it is looked up while globals are initialized, before main. The text of a
 * record follows from its round and index alone, so the reading side can verify a file without
 * being told what was written.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "engine/serialization/Json.h"
#include "game/Core/SaveLoad/LastSaveTimeProvider.h"
#include "game/Core/SaveLoad/LocalSaveProvider.h"
#include "tests/game/Core/Meta/Support/MetaFakes.h"
#include "tests/support/TempFolder.h"

// POSIX leaves this declaration to the program. StartWriter copies the list to hand it on to the
// child.
extern char** environ;

namespace save_kill_tests {

constexpr const char* WriterFolderVariable = "SAVE_KILL_WRITER_FOLDER";
// Writer and reader are separate processes that must use the same key, or the files could not be
// decoded.
constexpr std::string_view Key = "kill-test-device";
constexpr int RecordCount = 8;

struct KillRecord {
    // The writer counts rounds from 0, so -1 cannot be mistaken for a written round.
    std::int64_t Round = -1;
    std::string Payload;
    template <class V>
    void Visit(V& v) {
        v("Round", Round);
        v("Payload", Payload);
    }
};

std::string RecordName(int index) {
    return "Tests.Kill.Record" + std::to_string(index);
}

std::string PayloadOf(std::int64_t round, int index) {
    // Round 2 of record 3 gives 43000 times 'f'. The letter changes with each round and the length
    // with each record, so a cut-off file or a mix of two neighbouring rounds does not compare
    // equal.
    return std::string(40000 + index * 1000, static_cast<char>('a' + (round + index) % 26));
}

// The saves of a game that writes its records over and over, as fast as it can.
class Writer {
public:
    explicit Writer(const std::filesystem::path& folder) : _lastSave(_preferences, _clock) {
        // The list is completed before any address is taken, because a push_back could move the
        // elements and leave the pointers dangling.
        for (int i = 0; i < RecordCount; ++i) _names.push_back({RecordName(i)});
        std::vector<game::StateTypeName*> names;
        for (auto& name : _names) names.push_back(&name);
        _saves = std::make_unique<game::LocalSaveProvider>(_lastSave, Key, folder, names);
    }

    game::LocalSaveProvider& Saves() { return *_saves; }

private:
    // The order of the members matters: _lastSave is built from the two above it, and _saves uses
    // _lastSave and _names. Destruction runs in reverse, so _saves goes first.
    meta_test_support::FakePreferencesProvider _preferences;
    meta_test_support::FakeTimeProvider _clock;
    game::LastSaveTimeProvider _lastSave;
    std::vector<game::StateTypeName> _names;
    std::unique_ptr<game::LocalSaveProvider> _saves;
};

[[noreturn]] void RunWriter(const std::filesystem::path& folder) {
    Writer writer(folder);
    for (std::int64_t round = 0;; ++round) {
        for (int i = 0; i < RecordCount; ++i) {
            KillRecord record{round, PayloadOf(round, i)};
            writer.Saves().Save(RecordName(i), engine::ToJson(record));
        }
        // Written after the whole first round, so once it appears there is a file for each record
        // and the kill can only interrupt an overwrite.
        if (round == 0) engine::File::WriteAllText(folder / "ready", "1");
    }
}

// Started as the writer, the process writes saves until it is killed and runs no test.
const bool writerStarted = [] {
    // RunWriter does not return, so the child never gets as far as main. In a normal run the
    // variable is unset, getenv gives null and the tests proceed.
    if (const char* folder = std::getenv(WriterFolderVariable)) RunWriter(folder);
    return false;
}();

pid_t StartWriter(const std::filesystem::path& folder) {
    // The link is resolved here because /proc/self would mean another process once an emulator or
    // the child reads it.
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string variable = std::string(WriterFolderVariable) + "=" + folder.string();
    // The arrays hold bare pointers into environ, variable and exe, so those strings must live
    // until the spawn call has returned. Both arrays end with a null pointer, as the call
    // requires.
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back(const_cast<char*>(variable.c_str()));
    env.push_back(nullptr);
    // A cross build runs under an emulator, which the host needs to start the copy too.
    std::vector<char*> argv;
    // The element type is spelled out so that the macro may also expand to nothing, which gives an
    // empty list.
    for (const char* arg : std::initializer_list<const char*>{GAME_TEST_EMULATOR}) {
        argv.push_back(const_cast<char*>(arg));
    }
    argv.push_back(const_cast<char*>(exe.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The call returns an error number instead of setting errno, so anything but 0 is a failure.
    // The p variant looks up a bare emulator name in PATH.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), env.data()) != 0) return -1;
    return pid;
}

}  // namespace save_kill_tests

using namespace save_kill_tests;

// A process killed in the middle of a save leaves every record readable: each file holds one whole
// text, of the last round written or of the one before.
TEST(SaveKillTests, AWriterKilledInTheMiddleOfASaveLeavesEveryRecordReadable) {
    // The fixed seed repeats the same delays in each run, though the exact point of the kill still
    // depends on scheduling.
    std::mt19937 random(20240506);
    for (int attempt = 0; attempt < 6; ++attempt) {
        testing_support::TempFolder temp;
        const std::filesystem::path folder = temp.Path() / "SaveData";
        engine::Directory::CreateDirectory(folder);
        const pid_t pid = StartWriter(folder);
        ASSERT_GT(pid, 0);
        // Waits up to about ten seconds, 1000 steps of 10 ms, for the first round to finish.
        for (int i = 0; i < 1000 && !engine::File::Exists(folder / "ready"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(random)));
        ::kill(pid, SIGKILL);
        // Waiting for the child also makes sure that it has ended before the reader opens the
        // folder.
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(engine::File::Exists(folder / "ready")) << "the writer never finished its first round";
        // Death by signal shows that the writer was still running when it was killed, and had not
        // exited on an error of its own.
        ASSERT_TRUE(WIFSIGNALED(status));

        Writer reader(folder);
        std::int64_t newest = -1;
        std::int64_t oldest = -1;
        for (int i = 0; i < RecordCount; ++i) {
            std::optional<std::string> text = reader.Saves().Load(RecordName(i));
            ASSERT_TRUE(text.has_value()) << RecordName(i);
            KillRecord record = engine::FromJson<KillRecord>(*text);
            EXPECT_EQ(record.Payload, PayloadOf(record.Round, i)) << RecordName(i);
            if (newest < 0 || record.Round > newest) newest = record.Round;
            if (oldest < 0 || record.Round < oldest) oldest = record.Round;
        }
        // Records are written in index order. A kill in round 7 after record 2 leaves records 0 to
        // 2 at round 7 and 3 to 7 at round 6, a difference of 1. A larger gap would mean that a
        // finished save was lost.
        EXPECT_LE(newest - oldest, 1);
    }
}
