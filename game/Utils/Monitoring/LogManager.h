#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/AppendStream.h"

namespace engine {
class Platform;
}

namespace game {

// What the header of every new log file tells about the run.
struct LogHeader {
    std::string operatingSystem;
    std::string version;
    // A short, non-reversible digest of the device identifier: the identifier keys the saves and never
    // goes into a file in the clear.
    std::string deviceIdHash;
    std::string deviceModel;
    std::string processorType;
    int systemMemoryMb = 0;
    bool developmentBuild = false;

    static LogHeader FromPlatform(engine::Platform& platform);
};

// Mirrors the engine's log into "LogFile" in the persistent data folder, keeping the previous run's
// file (or the previous generation, when a file reaches 1,000,000 bytes) as "LogFile.old". Every
// entry is written to the operating system at once; entries logged on different threads never
// interleave. Times are UTC, written with their "Z".
//
// A file that cannot be opened or written turns file logging off with one engine warning; enabling
// the logger again tries anew.
class LogManager {
public:
    static constexpr std::string_view LogFileName = "LogFile";
    static constexpr std::string_view OldLogFileName = "LogFile.old";
    // Its presence in the data folder enables the file log at the end of sign-in in release builds.
    static constexpr std::string_view EnableLogFileName = "ENABLE_LOG.txt";
    static constexpr std::int64_t MaxFileSize = 1'000'000;
    // How much of an entry's stack trace goes into its line.
    static constexpr std::size_t StackTraceLength = 500;

    // Run once per process before the first scene loads: records the platform's data folder and
    // header and enables the logger.
    static void Init(engine::Platform& platform);
    static void Init(std::filesystem::path persistentDataPath, LogHeader header);
    // Creates the process's instance from what Init recorded when there is none, subscribes it, opens
    // "LogFile" for appending and switches the engine's logging on. Throws InvalidOperationException
    // before Init.
    static void EnableLogger();
    // At the end of sign-in: enables the logger again in a development build (as Init's header says)
    // or when "ENABLE_LOG.txt" exists in the data folder.
    static void UpdateByParams();
    static std::filesystem::path GetLogPath();
    static std::filesystem::path GetLogPathOld();
    // The process's instance, or null before Init.
    static LogManager* Instance();
    // Unsubscribes and destroys the process's instance and forgets what Init recorded (tests, the
    // process's end).
    static void Shutdown();

    // Rotates the folder's "LogFile" to "LogFile.old" and starts a new "LogFile" with the header; not
    // subscribed yet.
    LogManager(std::filesystem::path folder, LogHeader header);
    ~LogManager();
    LogManager(const LogManager&) = delete;
    LogManager& operator=(const LogManager&) = delete;

    void Stop() {}
    void StartListen();
    void StopListen();
    // Opens "LogFile" for appending, replacing the stream written so far.
    void StartNewStream();
    void CloseStream();
    // "LogFile" becomes "LogFile.old", replacing it.
    void BackupLogFile();
    void WriteHeader();
    // Rotates first when the file holds MaxFileSize bytes or more, then writes `entry` to the OS.
    void WriteToFile(std::string_view entry);
    // The subscriber of the engine's log; callable on any thread.
    void OnLogCallBack(std::string_view condition, std::string_view stackTrace, engine::LogType type);

    bool IsListening() const { return _listened; }
    // False while file logging is off after a failure.
    bool IsWriting() const { return !_off.load(); }
    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::string HeaderText() const;
    void StartNewStreamLocked(std::optional<std::string>& failure);
    void WriteLocked(std::string_view entry, std::optional<std::string>& failure);
    void RotateLocked(std::optional<std::string>& failure);
    void TurnOffLocked(const std::string& reason, std::optional<std::string>& failure);
    static void Warn(const std::optional<std::string>& failure);

    std::filesystem::path _folder;
    LogHeader _header;
    std::uint32_t _logTypes = 0;
    std::int64_t _maxFileSize = MaxFileSize;
    std::mutex _mutex;
    std::optional<engine::AppendStream> _fileStream;
    // Bytes in the open file.
    std::int64_t _fileSize = 0;
    // Reused for every entry, under _mutex.
    std::string _entry;
    std::atomic<bool> _off{false};
    bool _listened = false;
    engine::Log::SubscriptionId _subscription = 0;

    static inline std::filesystem::path _persistentDataPath;
    static inline std::optional<LogHeader> _processHeader;
    static std::unique_ptr<LogManager> _logger;
};

}  // namespace game
