#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Kinds of log message; the names are written into log files. Debug is detail that a run shows only when
// asked for (Log::SetDebugEnabled).
enum class LogType : std::uint8_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4, Debug = 5 };

std::string_view LogTypeName(LogType type);

// The engine log. Callable from any thread; subscribers are called on the thread that logs,
// one message at a time (messages from different threads are serialised).
class Log {
public:
    // Receives (message, stack trace, kind). The stack trace is empty for Log and Warning.
    using Subscriber =
        std::function<void(std::string_view message, std::string_view stackTrace, LogType type)>;
    using SubscriptionId = std::uint64_t;

    static void Info(std::string_view message);
    // Delivered (to the console and the subscribers) only while debug lines are on.
    static void Debug(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // Logs the exception's message with the current call stack as kind Exception.
    static void Exception(const std::exception& e);
    static void Exception(std::exception_ptr e);
    // Logs `message` as kind Assert when `condition` is false.
    static void Assert(bool condition, std::string_view message);
    static void Write(LogType type, std::string_view message);

    static SubscriptionId Subscribe(Subscriber subscriber);
    // Once it returns, the subscriber is not called again, from any thread.
    static void Unsubscribe(SubscriptionId id);

    // Switches delivery of every message on or off (on at start).
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Debug lines: off at start (a run's --verbose turns them on).
    static void SetDebugEnabled(bool enabled);
    static bool DebugEnabled();

    // The console sink (stderr). Tests switch it off to keep their output readable.
    static void SetConsoleEnabled(bool enabled);
    // Kinds printed on the console: those whose value is at most `mostVerbose` (Error < Assert <
    // Warning < Log), and exceptions always. Log prints everything.
    static void SetConsoleFilter(LogType mostVerbose);

    // The call stack of the calling thread, one frame per line, `skip` innermost frames left out.
    static std::string CurrentStackTrace(int skip = 1);
};

}  // namespace engine
