/*
 * Checks a log writer that subscribes to the engine log and appends formatted entries to a file
 * behind a session header. The fixture fixes the time and gives each test a folder of its own, so
 * whole file contents can be compared as text. Tests make a LogManager through Start or directly,
 * or use the process-wide one through Init, UpdateByParams and Shutdown. Between them they cover
 * the move to LogFile.old, the size limit, writes from several threads, a path that cannot be
 * opened and switching the log on again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/File.h"
#include "engine/platform/Platform.h"
#include "game/Utils/Monitoring/LogManager.h"
#include "tests/game/Utils/Support/CultureScope.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/TempFolder.h"

namespace game::test {

using engine::LogType;

// The values must match kTestLogHeaderText line by line, so a change here needs the same change
// there.
LogHeader TestLogHeader() {
    LogHeader header;
    header.operatingSystem = "Linux 6.1.0 x86_64";
    header.version = "1.2.3";
    header.deviceIdHash = "0123456789abcdef";
    header.deviceModel = "Test Board";
    header.processorType = "Test CPU";
    header.systemMemoryMb = 8192;
    header.developmentBuild = true;
    return header;
}

// The exact bytes of the header. Its lines end in \r\n, while the entries after it end in a bare
// \n.
constexpr const char* kTestLogHeaderText =
    "START NEW DEBUG SESSION\r\n"
    "OS: Linux 6.1.0 x86_64\r\n"
    "Version: 1.2.3\r\n"
    "DeviceId: 0123456789abcdef\r\n"
    "Device: Test Board\r\n"
    "Processor: Test CPU\r\n"
    "Memory: 8192 Mb\r\n"
    "IsDevelopmentBuild: True\r\n";

// A fixed clock, a fresh folder and a quiet console.
class LogManagerTests : public ::testing::Test {
protected:
    LogManagerTests() { engine::Log::SetConsoleEnabled(false); }
    ~LogManagerTests() override {
        // The body runs before the members are destroyed, so the process logger stops while its
        // folder still exists. Tests that never called Init come through here too.
        LogManager::Shutdown();
        engine::Log::SetConsoleEnabled(true);
    }

    std::filesystem::path LogPath() const { return folder.Path() / "LogFile"; }
    std::filesystem::path OldPath() const { return folder.Path() / "LogFile.old"; }
    std::string LogText() const { return engine::File::ReadAllText(LogPath()); }
    // A logger as the process's start makes it: rotated, with its header, listening and writing.
    std::unique_ptr<LogManager> Start() {
        // The constructor alone already writes the header. StartNewStream adds none, which shows
        // in the tests where the file is gone when the stream is opened again.
        auto manager = std::make_unique<LogManager>(folder.Path(), TestLogHeader());
        manager->StartListen();
        manager->StartNewStream();
        return manager;
    }

    // Gives the time 2024-05-06 10:20:30Z that the expected entries carry; it stands still until a
    // test sets it.
    engine::ManualClock clock{engine::DateTime(2024, 5, 6, 10, 20, 30, engine::DateTimeKind::Utc)};
    testing_support::TempFolder folder;
};

TEST_F(LogManagerTests, ANewLogStartsWithTheHeader) {
    auto manager = Start();
    EXPECT_EQ(LogText(), kTestLogHeaderText);
    EXPECT_FALSE(engine::File::Exists(OldPath()));
}

TEST_F(LogManagerTests, TheHeaderFromThePlatformNamesTheDeviceOnlyByAShortHash) {
    testing_support::HeadlessWorld world;
    engine::Platform& platform = engine::Platform::Current();
    const std::string identifier = platform.GetDevice().UniqueIdentifier();
    ASSERT_FALSE(identifier.empty());
    const LogHeader header = LogHeader::FromPlatform(platform);
    EXPECT_EQ(header.deviceIdHash, platform.GetDevice().UniqueIdentifierHash());
    EXPECT_EQ(header.deviceIdHash.size(), 16u);
    EXPECT_EQ(header.operatingSystem, platform.GetDevice().OperatingSystem());
    EXPECT_EQ(header.systemMemoryMb, platform.GetDevice().SystemMemorySize());

    LogManager manager(folder.Path(), header);
    const std::string text = LogText();
    EXPECT_NE(text.find("\r\nDeviceId: " + header.deviceIdHash + "\r\n"), std::string::npos) << text;
    // Searches the whole file and not only the DeviceId line, so the raw identifier may not turn
    // up in another field either.
    EXPECT_EQ(text.find(identifier), std::string::npos) << text;
}

TEST_F(LogManagerTests, TwoLaunchesKeepThePreviousRunAsTheOldFile) {
    {
        // The block destroys the first logger before the second is made. Otherwise both would be
        // listening, and the second run would also reach the first one's stream.
        auto first = Start();
        engine::Log::Info("first run");
    }
    {
        auto second = Start();
        engine::Log::Info("second run");
    }
    const std::string old = engine::File::ReadAllText(OldPath());
    const std::string current = LogText();
    EXPECT_TRUE(old.starts_with("START NEW DEBUG SESSION\r\n"));
    EXPECT_TRUE(current.starts_with("START NEW DEBUG SESSION\r\n"));
    EXPECT_NE(old.find("Message: first run\n"), std::string::npos);
    EXPECT_EQ(current.find("first run"), std::string::npos);
    EXPECT_NE(current.find("Message: second run\n"), std::string::npos);
}

TEST_F(LogManagerTests, EntriesTakeTheFormOfTheirKind) {
    auto manager = Start();
    // 100 characters longer than the 500 that the expected entries keep, so the cut shows.
    const std::string stack600(600, 's');
    const std::string t = "2024-05-06 10:20:30Z";
    const std::string header = kTestLogHeaderText;

    // The callback is called directly, so that the test chooses the stack text. The file is read
    // while the manager still has it open, so an entry must have reached the file by the time the
    // call returns.
    manager->OnLogCallBack("careful", "", LogType::Warning);
    EXPECT_EQ(LogText(), header + "Warning " + t + " Message: careful\n");

    manager->OnLogCallBack("note", "", LogType::Log);
    manager->OnLogCallBack("bad", stack600, LogType::Error);
    manager->OnLogCallBack("short", "at f()\n", LogType::Assert);
    // The Warning and Log entries end after the message. Error and Assert add the stack, cut to
    // 500 characters, and two line breaks; the stack of the Assert brings one of its own, so that
    // entry ends in three.
    EXPECT_EQ(LogText(), header + "Warning " + t + " Message: careful\n" + "Log " + t + " Message: note\n" +
                             "Error " + t + " Message: bad\n Stack: " + std::string(500, 's') + "\n\n" +
                             "Assert " + t + " Message: short\n Stack: at f()\n\n\n");

    const std::size_t before = LogText().size();
    manager->OnLogCallBack("thrown", stack600, LogType::Exception);
    const std::string exception = LogText().substr(before);
    const std::string firstPiece =
        "Exception " + t + " Message: thrown\n Stack: " + std::string(500, 's') + "\n\n";
    ASSERT_TRUE(exception.starts_with(firstPiece)) << exception;
    // The second piece: the logging thread's own stack past its first 500 characters, and a line break.
    EXPECT_TRUE(exception.ends_with("\n"));
    // The text of the second piece depends on the real call stack, so only its presence is
    // checked.
    EXPECT_GT(exception.size(), firstPiece.size());
}

TEST_F(LogManagerTests, EntryTimesAreUtcWithTheirMarkWhateverTheTimeZone) {
    // A zone away from UTC makes a local time differ from the expected text; on a machine set to
    // UTC the two would look the same.
    testing_support::ScopedTimeZone zone(testing_support::ScopedTimeZone::UsEastern);
    auto manager = Start();
    // 18:30:05 on the 31st in New York.
    clock.SetUtcNow(engine::DateTime(2024, 12, 31, 23, 30, 5, engine::DateTimeKind::Utc));
    manager->OnLogCallBack("late", "", LogType::Log);
    EXPECT_TRUE(LogText().ends_with("\nLog 2024-12-31 23:30:05Z Message: late\n")) << LogText();
}

TEST_F(LogManagerTests, EveryKindOfTheEngineLogReachesTheFile) {
    auto manager = Start();
    engine::Log::Info("i");
    engine::Log::Warning("w");
    engine::Log::Error("e");
    engine::Log::Assert(false, "a");
    engine::Log::Exception(std::runtime_error("x"));
    const std::string text = LogText();
    // Entries with a stack are matched only up to where it begins, since the stack of a real call
    // is not known here.
    for (const char* line :
         {"Log 2024-05-06 10:20:30Z Message: i\n", "Warning 2024-05-06 10:20:30Z Message: w\n",
          "Error 2024-05-06 10:20:30Z Message: e\n Stack: ",
          "Assert 2024-05-06 10:20:30Z Message: a\n Stack: ",
          "Exception 2024-05-06 10:20:30Z Message: x\n Stack: "}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST_F(LogManagerTests, TheEntryAfterTheSizeLimitStartsANewGeneration) {
    // An old file is already there, so the later move has to replace it and not just create one.
    engine::File::WriteAllText(OldPath(), "older generation");
    auto manager = Start();
    const std::size_t headerSize = std::string(kTestLogHeaderText).size();
    // Fill the file to one byte below the limit: the next entry still goes into it and crosses it.
    manager->WriteToFile(std::string(LogManager::MaxFileSize - 1 - headerSize, 'x'));
    manager->WriteToFile("crossing\n");
    // From the limit minus 1, the 9 bytes of the crossing entry lead to the limit plus 8: an entry
    // is written whole and not split at the limit.
    EXPECT_EQ(engine::File::Length(LogPath()), LogManager::MaxFileSize + 8);
    // This entry finds the file over the limit, so the full file is moved away first and the entry
    // follows a new header.
    manager->OnLogCallBack("next", "", LogType::Log);

    EXPECT_EQ(LogText(), std::string(kTestLogHeaderText) + "Log 2024-05-06 10:20:30Z Message: next\n");
    const std::string old = engine::File::ReadAllText(OldPath());
    EXPECT_EQ(old.size(), static_cast<std::size_t>(LogManager::MaxFileSize + 8));
    EXPECT_TRUE(old.ends_with("crossing\n"));
}

TEST_F(LogManagerTests, EntriesFromManyThreadsNeverInterleave) {
    auto manager = Start();
    constexpr int kThreads = 4;
    constexpr int kEntries = 250;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kEntries; ++i)
                engine::Log::Info("thread " + std::to_string(t) + " entry " + std::to_string(i));
        });
    }
    // All 4 * 250 = 1000 entries must be written before the file is read.
    for (auto& thread : threads) thread.join();

    const std::string text = LogText().substr(std::string(kTestLogHeaderText).size());
    int lines = 0;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = text.find('\n', begin);
        // A last entry without its line break would be torn. Stopping here also keeps end + 1 from
        // wrapping round to 0, which would repeat the loop without end.
        ASSERT_NE(end, std::string::npos);
        const std::string line = text.substr(begin, end - begin);
        EXPECT_TRUE(line.starts_with("Log 2024-05-06 10:20:30Z Message: thread ")) << line;
        ++lines;
        begin = end + 1;
    }
    // Mixed entries would spoil the start of a line, and lost ones show in this count.
    EXPECT_EQ(lines, kThreads * kEntries);
}

TEST_F(LogManagerTests, AFileThatCannotBeOpenedTurnsFileLoggingOffWithOneWarning) {
    std::filesystem::create_directory(LogPath());  // "LogFile" is taken by a folder
    // Made before Start, so that the warning from the failed opening is captured.
    LogCapture log;
    auto manager = Start();
    EXPECT_FALSE(manager->IsWriting());
    engine::Log::Info("lost");
    EXPECT_EQ(log.Count(LogType::Warning), 1);

    // Enabling again tries anew.
    std::filesystem::remove(LogPath());
    manager->StartNewStream();
    EXPECT_TRUE(manager->IsWriting());
    engine::Log::Info("kept");
    // There is no header: the constructor met the folder in the file's place, and the new stream
    // does not write one.
    EXPECT_EQ(LogText(), "Log 2024-05-06 10:20:30Z Message: kept\n");
}

TEST_F(LogManagerTests, TheProcessLoggerIsEnabledAgainWithoutASecondSubscription) {
    LogManager::Init(folder.Path(), TestLogHeader());
    ASSERT_NE(LogManager::Instance(), nullptr);
    EXPECT_TRUE(LogManager::Instance()->IsListening());
    EXPECT_EQ(LogManager::GetLogPath(), LogPath());
    EXPECT_EQ(LogManager::GetLogPathOld(), OldPath());
    engine::Log::Info("before");

    engine::File::WriteAllText(folder.Path() / "ENABLE_LOG.txt", "");
    LogManager::UpdateByParams();
    engine::Log::Info("after");
    // The second entry must appear exactly once; a second subscription would have written it
    // twice.
    EXPECT_EQ(LogText(), std::string(kTestLogHeaderText) + "Log 2024-05-06 10:20:30Z Message: before\n" +
                             "Log 2024-05-06 10:20:30Z Message: after\n");
    LogManager::Shutdown();
    engine::Log::Info("gone");
    EXPECT_EQ(LogText().find("gone"), std::string::npos);
}

TEST_F(LogManagerTests, AtTheEndOfSignInAReleaseBuildEnablesTheLogOnlyWithTheMarkerFile) {
    LogHeader release = TestLogHeader();
    release.developmentBuild = false;
    LogManager::Init(folder.Path(), release);
    // The file is taken away while the stream is open: only a new stream brings it back.
    std::filesystem::remove(LogPath());
    LogManager::UpdateByParams();
    engine::Log::Info("unseen");
    EXPECT_FALSE(engine::File::Exists(LogPath()));

    // The marker counts by being there; the file itself is empty.
    engine::File::WriteAllText(folder.Path() / "ENABLE_LOG.txt", "");
    LogManager::UpdateByParams();
    engine::Log::Info("seen");
    // The file removed above took the header with it, and the reopened stream starts with the
    // entry alone.
    EXPECT_EQ(LogText(), "Log 2024-05-06 10:20:30Z Message: seen\n");
}

}  // namespace game::test
