#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/async/MainThreadDispatcher.h"
#include "engine/core/FrameLoop.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "engine/platform/Preferences.h"
#include "engine/serialization/Json.h"
#include "game/Core/App/Analytics/LazyAnalytics.h"
#include "game/Core/App/Meta/Migrations/StatesMigrator.h"
#include "game/Core/App/Meta/Serialization/JsonStatesSerializer.h"
#include "game/Core/App/Meta/States/DefaultStateProvider.h"
#include "game/Core/App/Meta/States/IState.h"
#include "game/Core/App/Meta/States/IStateWrapper.h"
#include "game/Core/App/SaveLoad/LastSaveTimeProvider.h"
#include "game/Core/App/SaveLoad/LocalSaveProvider.h"
#include "game/Core/App/SaveLoad/SaveLoadInstaller.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace save_kill_tests {

constexpr const char* WriterFolderVariable = "SAVE_KILL_WRITER_FOLDER";
constexpr int RecordCount = 8;
constexpr std::array<std::string_view, RecordCount> RecordNames = {
    "Tests.Kill.Record0", "Tests.Kill.Record1", "Tests.Kill.Record2", "Tests.Kill.Record3",
    "Tests.Kill.Record4", "Tests.Kill.Record5", "Tests.Kill.Record6", "Tests.Kill.Record7"};
// Kills per run; a longer run sets SAVE_KILL_ATTEMPTS.
constexpr int DefaultAttempts = 200;

struct KillRecord {
    std::int64_t Round = -1;
    std::vector<std::string> Payload;
    template <class V>
    void Visit(V& v) {
        v("Round", Round);
        v("Payload", Payload);
    }
};

std::string RecordName(int index) {
    return std::string(RecordNames[static_cast<std::size_t>(index)]);
}

// Record `N` as the game reads it at a start: through its state provider.
template <std::size_t N>
struct KillState : game::IState {
    static constexpr std::string_view TypeName = RecordNames[N];
    std::int64_t Round = -1;
    std::vector<std::string> Payload;
    template <class V>
    void Visit(V& v) {
        v("Round", Round);
        v("Payload", Payload);
    }
};

// About 40 kB of short texts, as a large record (an inventory, a quest list) holds: a file big enough
// that a kill often lands in the middle of writing it.
std::vector<std::string> PayloadOf(std::int64_t round, int index) {
    std::vector<std::string> items(static_cast<std::size_t>(2400 + index * 60));
    for (std::size_t k = 0; k < items.size(); ++k)
        items[k] =
            std::string(14, static_cast<char>('a' + (round + index + static_cast<std::int64_t>(k)) % 26));
    return items;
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

// The saves of a game that writes its records over and over, as fast as it can, keyed by the device
// identifier `key`.
class Writer {
public:
    Writer(const std::filesystem::path& folder, std::string_view key) : _lastSave(_preferences, _clock) {
        for (int i = 0; i < RecordCount; ++i) _names.push_back({RecordName(i)});
        std::vector<game::StateTypeName*> names;
        for (auto& name : _names) names.push_back(&name);
        _saves = std::make_unique<game::LocalSaveProvider>(_lastSave, key, folder, names);
    }

    game::LocalSaveProvider& Saves() { return *_saves; }

private:
    meta_test_support::FakePreferencesProvider _preferences;
    meta_test_support::FakeTimeProvider _clock;
    game::LastSaveTimeProvider _lastSave;
    std::vector<game::StateTypeName> _names;
    std::unique_ptr<game::LocalSaveProvider> _saves;
};

// The save folder inside a data folder, as the game keeps it.
std::filesystem::path SaveFolderIn(const std::filesystem::path& dataFolder) {
    return dataFolder / "SaveData";
}

std::filesystem::path PreferencesIn(const std::filesystem::path& dataFolder) {
    return dataFolder / "Preferences.json";
}

// Saves as the game does, through the file worker, keyed by the device identifier of the data folder
// that holds `folder`: two saves handed over back to back (the second replaces the bytes of the first's
// files still waiting), then, once both report done, the number of the last one goes to "reported".
[[noreturn]] void RunWriter(const std::filesystem::path& folder) {
    engine::FrameLoop loop;
    engine::MainThreadDispatcher dispatcher(loop);
    const std::string key =
        engine::File::ReadAllText(folder.parent_path() / engine::Device::IdentifierFileName);
    Writer writer(folder, key);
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

// The records as a start of the game reads them: the device identifier settled as the platform settles
// it (with the saves' check), then each record through its state provider.
class StartReader {
public:
    explicit StartReader(const std::filesystem::path& dataFolder)
        : _preferences(PreferencesIn(dataFolder)),
          _device(dataFolder, _preferences, game::SaveLoadInstaller::DeviceIdentifierCheck()),
          _saves(SaveFolderIn(dataFolder), _device.UniqueIdentifier()) {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(_analytics).As<game::IAnalyticsProvider>();
        _analyticsScope = builder.Build();
        _lazyAnalytics = std::make_unique<game::LazyAnalytics>(*_analyticsScope);
        _serializer = std::make_unique<game::JsonStatesSerializer>(nullptr, nullptr, *_lazyAnalytics);
        _migrator = std::make_unique<game::StatesMigrator>(std::vector<game::IMigration*>{}, *_serializer);
    }

    const engine::Device& Device() const { return _device; }

    std::vector<KillRecord> Records() { return Records(std::make_index_sequence<RecordCount>()); }

private:
    template <std::size_t... N>
    std::vector<KillRecord> Records(std::index_sequence<N...>) {
        return {Record<N>()...};
    }
    template <std::size_t N>
    KillRecord Record() {
        game::DefaultStateProvider<KillState<N>> provider(*_migrator, *_serializer, _saves.Saves());
        return {provider.State().Round, provider.State().Payload};
    }

    engine::Preferences _preferences;
    engine::Device _device;
    Writer _saves;
    meta_test_support::FakeAnalyticsProvider _analytics;
    std::unique_ptr<engine::Container> _analyticsScope;
    std::unique_ptr<game::LazyAnalytics> _lazyAnalytics;
    std::unique_ptr<game::JsonStatesSerializer> _serializer;
    std::unique_ptr<game::StatesMigrator> _migrator;
};

// What a damaged data folder looks like: one hex digit of the device identifier file changed (its copy
// in the preferences is right), an emptied legacy file ("{}") beside one record's encoded file and
// another record's text beside a second one.
struct Planted {
    std::string identifier;
    int emptied = 0;
    int foreign = 0;
};

Planted PlantDamage(const std::filesystem::path& dataFolder, int attempt) {
    Planted planted;
    const std::filesystem::path idFile = dataFolder / engine::Device::IdentifierFileName;
    planted.identifier = engine::File::ReadAllText(idFile);
    std::string changed = planted.identifier;
    const std::size_t digit = static_cast<std::size_t>(attempt) % changed.size();
    const std::size_t at = changed[digit] == '-' ? digit + 1 : digit;
    changed[at] = changed[at] == '0' ? '1' : '0';
    engine::File::WriteAllText(idFile, changed);
    planted.emptied = attempt % RecordCount;
    planted.foreign = (attempt + 3) % RecordCount;
    Writer plain(SaveFolderIn(dataFolder), planted.identifier);
    engine::File::WriteAllText(plain.Saves().SavePathFromTypeNameWithoutEncoding(RecordName(planted.emptied)),
                               "{}");
    engine::File::WriteAllText(plain.Saves().SavePathFromTypeNameWithoutEncoding(RecordName(planted.foreign)),
                               R"({"Coins":120,"Owner":"Ann"})");
    return planted;
}

int CountNamed(const std::filesystem::path& folder, std::string_view part) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(part) != std::string::npos) ++count;
    return count;
}

}  // namespace save_kill_tests

using namespace save_kill_tests;

int Attempts() {
    const char* text = std::getenv("SAVE_KILL_ATTEMPTS");
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : DefaultAttempts;
}

// A process killed in the middle of a save leaves every record readable: each file holds one whole
// text, no older than the last save reported done, and at most two saves newer. Every other attempt
// also finds its data folder damaged as a player's can be (a changed device identifier file, an emptied
// record file, another record's text): the start reads the same records, the identifier file is put
// back from its copy and the planted files are set aside.
TEST(SaveKillTests, AWriterKilledInTheMiddleOfASaveLeavesEveryRecordReadable) {
    std::mt19937 random(20240506);
    const int attempts = Attempts();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        testing_support::TempFolder temp;
        const std::filesystem::path folder = SaveFolderIn(temp.Path());
        engine::Directory::CreateDirectory(folder);
        std::string identifier;
        {
            engine::Preferences preferences(PreferencesIn(temp.Path()));
            identifier = engine::Device(temp.Path(), preferences).UniqueIdentifier();
        }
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

        const bool damaged = attempt % 2 == 1;
        const Planted planted = damaged ? PlantDamage(temp.Path(), attempt) : Planted{};
        const std::int64_t reported = std::stoll(engine::File::ReadAllText(folder / "reported"));
        StartReader reader(temp.Path());
        ASSERT_EQ(reader.Device().UniqueIdentifier(), identifier) << "attempt " << attempt;
        const std::vector<KillRecord> records = reader.Records();
        for (int i = 0; i < RecordCount; ++i) {
            const KillRecord& record = records[static_cast<std::size_t>(i)];
            ASSERT_EQ(record.Payload, PayloadOf(record.Round, i)) << RecordName(i) << " attempt " << attempt;
            ASSERT_GE(record.Round, reported) << RecordName(i) << " attempt " << attempt;
            ASSERT_LE(record.Round, reported + 2) << RecordName(i) << " attempt " << attempt;
        }
        if (damaged) {
            EXPECT_EQ(engine::File::ReadAllText(temp.Path() / engine::Device::IdentifierFileName),
                      identifier);
            EXPECT_EQ(CountNamed(temp.Path(), "DeviceId.differing-"), 1);
            // Only the planted files were set aside, and nothing was taken for damage.
            EXPECT_EQ(CountNamed(folder, game::LocalSaveProvider::SuspiciousSuffix), 2);
            EXPECT_EQ(CountNamed(folder, game::LocalSaveProvider::DamagedSuffix), 0);
            EXPECT_EQ(CountNamed(folder, ".bin.suspicious-"), 2);
        }
    }
}
