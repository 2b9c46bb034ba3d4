/*
 * Copies engine log messages into a file and rotates that file by size. Init records the folder
 * and header and builds the process's instance, whose constructor sets the previous file aside and
 * writes the header; EnableLogger then subscribes and reopens the file. A message travels from the
 * engine through OnLogCallBack to WriteLocked, which rotates first when the file is full. The
 * methods ending in Locked need _mutex held and pass a failure text out, so that the caller can
 * give it to Warn after releasing the lock.
 */
#include "game/Utils/Monitoring/LogManager.h"

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Exceptions.h"
#include "engine/platform/File.h"
#include "engine/platform/Platform.h"

namespace game {

std::unique_ptr<LogManager> LogManager::_logger;

namespace {

// One bit per log type, so a set of types fits in one mask: the type with value 3 becomes 1u << 3
// = 8.
constexpr std::uint32_t Bit(engine::LogType type) {
    return 1u << static_cast<unsigned>(type);
}

// Fills the digits from the right, which pads with zeros: 7 at width 2 gives "07". The value must
// not be negative and the width must not exceed the 8 characters of the buffer; digits beyond the
// width are dropped.
void AppendDigits(std::string& out, int value, int width) {
    char digits[8];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(digits, static_cast<std::size_t>(width));
}

// The universal sortable form "yyyy-MM-dd HH:mm:ssZ" of a UTC time.
void AppendUniversalSortable(std::string& out, engine::DateTime utc) {
    AppendDigits(out, utc.Year(), 4);
    out += '-';
    AppendDigits(out, utc.Month(), 2);
    out += '-';
    AppendDigits(out, utc.Day(), 2);
    out += ' ';
    AppendDigits(out, utc.Hour(), 2);
    out += ':';
    AppendDigits(out, utc.Minute(), 2);
    out += ':';
    AppendDigits(out, utc.Second(), 2);
    out += 'Z';
}

}  // namespace

LogHeader LogHeader::FromPlatform(engine::Platform& platform) {
    const engine::Device& device = platform.GetDevice();
    LogHeader header;
    header.operatingSystem = device.OperatingSystem();
    header.version = platform.GetApplication().Version();
    header.deviceIdHash = device.UniqueIdentifierHash();
    header.deviceModel = device.Model();
    header.processorType = device.ProcessorType();
    header.systemMemoryMb = device.SystemMemorySize();
    header.developmentBuild = platform.GetApplication().IsDevelopmentBuild();
    return header;
}

// --- The process's instance ---

void LogManager::Init(engine::Platform& platform) {
    Init(platform.GetApplication().PersistentDataPath(), LogHeader::FromPlatform(platform));
}

void LogManager::Init(std::filesystem::path persistentDataPath, LogHeader header) {
    _persistentDataPath = std::move(persistentDataPath);
    // Copied rather than moved, because the header is still needed for the instance built next.
    _processHeader = header;
    // An instance that already exists keeps its own folder and header; the values recorded above
    // then serve the static path methods, UpdateByParams and an instance built later.
    if (!_logger) _logger = std::make_unique<LogManager>(_persistentDataPath, std::move(header));
    EnableLogger();
}

void LogManager::EnableLogger() {
    if (!_logger) {
        if (!_processHeader)
            throw engine::InvalidOperationException("The log manager has not been initialised");
        _logger = std::make_unique<LogManager>(_persistentDataPath, *_processHeader);
    }
    _logger->StartListen();
    // Also the way back after a failure: a successful open clears _off, and entries are written
    // again.
    _logger->StartNewStream();
    engine::Log::SetEnabled(true);
}

void LogManager::UpdateByParams() {
    // False before Init, when no header is recorded.
    const bool developmentBuild = _processHeader && _processHeader->developmentBuild;
    if (engine::Application::IsEditor() || developmentBuild ||
        engine::File::Exists(_persistentDataPath / std::string(EnableLogFileName))) {
        EnableLogger();
    }
}

std::filesystem::path LogManager::GetLogPath() {
    return _persistentDataPath / std::string(LogFileName);
}

std::filesystem::path LogManager::GetLogPathOld() {
    return _persistentDataPath / std::string(OldLogFileName);
}

LogManager* LogManager::Instance() {
    return _logger.get();
}

void LogManager::Shutdown() {
    _logger.reset();
    _persistentDataPath.clear();
    _processHeader.reset();
}

// --- One log ---

LogManager::LogManager(std::filesystem::path folder, LogHeader header)
    : _folder(std::move(folder)), _header(std::move(header)) {
    using engine::LogType;
    _logTypes = Bit(LogType::Assert) | Bit(LogType::Error) | Bit(LogType::Exception) | Bit(LogType::Log) |
                Bit(LogType::Warning);
    _maxFileSize = MaxFileSize;
    engine::Log::Debug("Log manager inited");
    // The order matters: the stream appends, so without moving the old file away first the header
    // would land at the end of the previous run's log.
    BackupLogFile();
    StartNewStream();
    WriteHeader();
    // EnableLogger opens the file again, and the header just written then counts towards its size.
    CloseStream();
}

LogManager::~LogManager() {
    // The subscription's lambda captures this, so it is ended before the members it uses are
    // destroyed.
    StopListen();
    CloseStream();
}

void LogManager::StartListen() {
    // A second subscription would write each message twice and overwrite the id needed to end the
    // first.
    if (_listened) return;
    _subscription =
        engine::Log::Subscribe([this](std::string_view condition, std::string_view stackTrace,
                                      engine::LogType type) { OnLogCallBack(condition, stackTrace, type); });
    _listened = true;
}

void LogManager::StopListen() {
    if (!_listened) return;
    engine::Log::Unsubscribe(_subscription);
    _listened = false;
}

void LogManager::StartNewStream() {
    std::optional<std::string> failure;
    {
        std::lock_guard lock(_mutex);
        StartNewStreamLocked(failure);
    }
    Warn(failure);
}

void LogManager::CloseStream() {
    // With the stream gone, WriteLocked drops entries silently; _off stays as it was, so IsWriting
    // does not report a closed stream.
    std::lock_guard lock(_mutex);
    if (_fileStream) _fileStream->Close();
    _fileStream.reset();
}

void LogManager::BackupLogFile() {
    std::optional<std::string> failure;
    {
        std::lock_guard lock(_mutex);
        RotateLocked(failure);
    }
    // The new entries then go on at the end of the previous file.
    Warn(failure);
}

void LogManager::WriteHeader() {
    WriteToFile(HeaderText());
}

std::string LogManager::HeaderText() const {
    std::string header = "START NEW DEBUG SESSION\r\n";
    header += "OS: " + _header.operatingSystem + "\r\n";
    header += "Version: " + _header.version + "\r\n";
    header += "DeviceId: " + _header.deviceIdHash + "\r\n";
    header += "Device: " + _header.deviceModel + "\r\n";
    header += "Processor: " + _header.processorType + "\r\n";
    header += "Memory: " + std::to_string(_header.systemMemoryMb) + " Mb\r\n";
    header += std::string("IsDevelopmentBuild: ") + (_header.developmentBuild ? "True" : "False") + "\r\n";
    return header;
}

void LogManager::WriteToFile(std::string_view entry) {
    std::optional<std::string> failure;
    {
        std::lock_guard lock(_mutex);
        WriteLocked(entry, failure);
    }
    Warn(failure);
}

void LogManager::OnLogCallBack(std::string_view condition, std::string_view stackTrace,
                               engine::LogType type) {
    // Tested before the lock is taken or a stack is captured, so an ignored message costs little.
    if ((_logTypes & Bit(type)) == 0 || _off.load()) return;
    // The second piece of an exception: the logging thread's call stack past what the first piece shows.
    std::string callStack;
    if (type == engine::LogType::Exception) {
        const std::string stack = engine::Log::CurrentStackTrace(2);
        // Takes the text from position 500 onwards: a stack of 700 characters leaves its last 200
        // here, while a stack of 500 or fewer leaves just the line break.
        if (stack.size() > StackTraceLength) callStack.assign(stack, StackTraceLength);
        callStack += '\n';
    }

    std::optional<std::string> failure;
    {
        std::lock_guard lock(_mutex);
        _entry.clear();
        _entry += engine::LogTypeName(type);
        _entry += ' ';
        AppendUniversalSortable(_entry, engine::Clock::UtcNow());
        _entry += " Message: ";
        _entry += condition;
        _entry += '\n';
        if (type == engine::LogType::Error || type == engine::LogType::Assert ||
            type == engine::LogType::Exception) {
            _entry += " Stack: ";
            // A shorter or empty trace is taken whole, as substr limits the count to what is
            // there.
            _entry += stackTrace.substr(0, StackTraceLength);
            _entry += "\n\n";
        }
        WriteLocked(_entry, failure);
        // Written under the same lock as the first piece, so no other thread's entry can come
        // between the two. It is skipped when the first piece failed.
        if (!failure && type == engine::LogType::Exception) WriteLocked(callStack, failure);
    }
    Warn(failure);
}

// --- Under _mutex ---

void LogManager::StartNewStreamLocked(std::optional<std::string>& failure) {
    // The old stream is let go before the same file is opened again.
    if (_fileStream) _fileStream->Close();
    _fileStream.reset();
    try {
        _fileStream.emplace(_folder / std::string(LogFileName));
        // Appending continues an existing file, so the count starts from its present length, not
        // from zero.
        _fileSize = _fileStream->Length();
        // Reached only when both the opening and the length query succeeded.
        _off = false;
    } catch (const engine::IOException& e) {
        TurnOffLocked(e.what(), failure);
    }
}

void LogManager::WriteLocked(std::string_view entry, std::optional<std::string>& failure) {
    // No stream means closed or turned off; the entry is dropped without a failure.
    if (!_fileStream) return;
    try {
        // The size is counted, not asked of the file system at every entry: this process is the file's
        // only writer.
        if (_fileSize >= _maxFileSize) {
            // The limit is tested before the write, so the last entry may pass it: at 999,990
            // bytes an entry of 200 still goes in, making 1,000,190, and the next entry rotates.
            // The stream is closed first because its file is about to be renamed.
            _fileStream->Close();
            _fileStream.reset();
            RotateLocked(failure);
            // A full file that cannot be set aside would be retried, and fail, at every entry.
            if (failure) return TurnOffLocked(*failure, failure);
            StartNewStreamLocked(failure);
            // The failed opening has already turned logging off and filled in the failure.
            if (!_fileStream) return;
            const std::string header = HeaderText();
            _fileStream->Write(header);
            _fileSize += static_cast<std::int64_t>(header.size());
        }
        _fileStream->Write(entry);
        // Counts bytes, and only after the write has not thrown.
        _fileSize += static_cast<std::int64_t>(entry.size());
    } catch (const engine::IOException& e) {
        TurnOffLocked(e.what(), failure);
    }
}

void LogManager::RotateLocked(std::optional<std::string>& failure) {
    const std::filesystem::path current = _folder / std::string(LogFileName);
    // Having no file yet, as on a first run, is not a failure.
    if (!engine::File::Exists(current)) return;
    try {
        // One rename replaces the older file: there is never a moment without either generation.
        engine::File::Move(current, _folder / std::string(OldLogFileName), true);
    } catch (const engine::IOException& e) {
        // An earlier failure text is kept; the current file stays under its name.
        if (!failure) failure = std::string("Cannot keep the previous log file: ") + e.what();
    }
}

// The reason may be the very text held in failure, as in WriteLocked; the new message is built
// completely before it replaces the old one.
void LogManager::TurnOffLocked(const std::string& reason, std::optional<std::string>& failure) {
    if (_fileStream) _fileStream->Close();
    _fileStream.reset();
    // One warning per failure: a failed retry of a log that is off already says nothing new.
    if (!_off.exchange(true)) failure = "File logging is off: " + reason;
}

void LogManager::Warn(const std::optional<std::string>& failure) {
    // Outside the lock: the warning comes back to OnLogCallBack, which ignores it while off.
    if (failure) engine::Log::Warning(*failure);
}

}  // namespace game
