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

#include "engine/async/MainThreadDispatcher.h"
#include "engine/core/FrameLoop.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "engine/serialization/Json.h"
#include "game/Core/App/Meta/States/IStateWrapper.h"
#include "game/Core/App/SaveLoad/LastSaveTimeProvider.h"
#include "game/Core/App/SaveLoad/LocalSaveProvider.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace save_kill_tests {

constexpr const char* WriterFolderVariable = "SAVE_KILL_WRITER_FOLDER";
constexpr std::string_view Key = "kill-test-device";
constexpr int RecordCount = 8;
// Kills per run; a longer run sets SAVE_KILL_ATTEMPTS.
constexpr int DefaultAttempts = 200;

struct KillRecord {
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
    return std::string(40000 + index * 1000, static_cast<char>('a' + (round + index) % 26));
}

// One record as the saves see it; its round is set before each save.
class KillWrapper final : public game::IStateWrapper {
public:
    explicit KillWrapper(int index) : _index(index), _name(RecordName(index)) {}
    const std::string& TypeName() const override { return _name; }
    game::IState& State() override { return _state; }
    std::string SerializedState() override {
        return engine::ToJson(KillRecord{Round, PayloadOf(Round, _index)});
    }
    std::int64_t Round = 0;

private:
    struct Untracked final : game::IState {};
    int _index;
    std::string _name;
    Untracked _state;
};

// The saves of a game that writes its records over and over, as fast as it can.
class Writer {
public:
    explicit Writer(const std::filesystem::path& folder) : _lastSave(_preferences, _clock) {
        for (int i = 0; i < RecordCount; ++i) _names.push_back({RecordName(i)});
        std::vector<game::StateTypeName*> names;
        for (auto& name : _names) names.push_back(&name);
        _saves = std::make_unique<game::LocalSaveProvider>(_lastSave, Key, folder, names);
    }

    game::LocalSaveProvider& Saves() { return *_saves; }

private:
    meta_test_support::FakePreferencesProvider _preferences;
    meta_test_support::FakeTimeProvider _clock;
    game::LastSaveTimeProvider _lastSave;
    std::vector<game::StateTypeName> _names;
    std::unique_ptr<game::LocalSaveProvider> _saves;
};

// Saves as the game does, through the file worker: two saves handed over back to back (the second
// replaces the bytes of the first's files still waiting), then, once both report done, the number of
// the last one goes to "reported".
[[noreturn]] void RunWriter(const std::filesystem::path& folder) {
    engine::FrameLoop loop;
    engine::MainThreadDispatcher dispatcher(loop);
    Writer writer(folder);
    std::vector<std::unique_ptr<KillWrapper>> wrappers;
    for (int i = 0; i < RecordCount; ++i) wrappers.push_back(std::make_unique<KillWrapper>(i));
    auto saveRound = [&](std::int64_t round) {
        std::vector<game::IStateWrapper*> states;
        for (auto& wrapper : wrappers) {
            wrapper->Round = round;
            states.push_back(wrapper.get());
        }
        return writer.Saves().Save(states, round);
    };
    for (std::int64_t round = 0;; round += 2) {
        engine::Task<bool> first = saveRound(round);
        engine::Task<bool> second = saveRound(round + 1);
        while (!first.IsCompleted() || !second.IsCompleted()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            dispatcher.Drain();
        }
        if (!first.GetResult() || !second.GetResult()) std::abort();
        engine::File::WriteAllText(folder / "reported", std::to_string(round + 1));
    }
}

// Started as the writer, the process writes saves until it is killed and runs no test.
const bool writerStarted = [] {
    if (const char* folder = std::getenv(WriterFolderVariable)) RunWriter(folder);
    return false;
}();

pid_t StartWriter(const std::filesystem::path& folder) {
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string variable = std::string(WriterFolderVariable) + "=" + folder.string();
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back(const_cast<char*>(variable.c_str()));
    env.push_back(nullptr);
    // A cross build runs under an emulator, which the host needs to start the copy too.
    std::vector<char*> argv;
    for (const char* arg : std::initializer_list<const char*>{GAME_TEST_EMULATOR}) {
        argv.push_back(const_cast<char*>(arg));
    }
    argv.push_back(const_cast<char*>(exe.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), env.data()) != 0) return -1;
    return pid;
}

}  // namespace save_kill_tests

using namespace save_kill_tests;

int Attempts() {
    const char* text = std::getenv("SAVE_KILL_ATTEMPTS");
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : DefaultAttempts;
}

// A process killed in the middle of a save leaves every record readable: each file holds one whole
// text, no older than the last save reported done, and at most two saves newer.
TEST(SaveKillTests, AWriterKilledInTheMiddleOfASaveLeavesEveryRecordReadable) {
    std::mt19937 random(20240506);
    const int attempts = Attempts();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        testing_support::TempFolder temp;
        const std::filesystem::path folder = temp.Path() / "SaveData";
        engine::Directory::CreateDirectory(folder);
        const pid_t pid = StartWriter(folder);
        ASSERT_GT(pid, 0);
        for (int i = 0; i < 1000 && !engine::File::Exists(folder / "reported"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(engine::File::Exists(folder / "reported")) << "the writer never finished a save";
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::int64_t reported = std::stoll(engine::File::ReadAllText(folder / "reported"));
        Writer reader(folder);
        for (int i = 0; i < RecordCount; ++i) {
            std::optional<std::string> text = reader.Saves().Load(RecordName(i));
            ASSERT_TRUE(text.has_value()) << RecordName(i);
            KillRecord record = engine::FromJson<KillRecord>(*text);
            ASSERT_EQ(record.Payload, PayloadOf(record.Round, i)) << RecordName(i) << " attempt " << attempt;
            ASSERT_GE(record.Round, reported) << RecordName(i) << " attempt " << attempt;
            ASSERT_LE(record.Round, reported + 2) << RecordName(i) << " attempt " << attempt;
        }
    }
}
