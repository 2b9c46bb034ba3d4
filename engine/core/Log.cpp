/*
 * Sends messages to stderr and to a list of subscribers, on whichever thread logs them. The short
 * methods lead into Write, which drops what is switched off, captures a stack for the severe
 * kinds, then prints and delivers under deliveryMutex. Subscribe and Unsubscribe publish an edited
 * copy of the list, so a delivery can walk its snapshot while the list changes. Where both mutexes
 * are held, deliveryMutex is taken first; reversing that order anywhere could deadlock.
 */
#include "engine/core/Log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Entry {
    Log::SubscriptionId id;
    // Shared, so copying the list does not copy the callables, and a snapshot keeps a subscriber
    // alive even if it unsubscribes during its own call.
    std::shared_ptr<Log::Subscriber> subscriber;
};

struct LogState {
    std::mutex listMutex;
    // Copy-on-write: delivery takes the current list without holding listMutex.
    std::shared_ptr<const std::vector<Entry>> subscribers = std::make_shared<std::vector<Entry>>();
    // Serialises delivery so that entries from different threads never interleave. Recursive,
    // because a subscriber may itself log.
    std::recursive_mutex deliveryMutex;
    std::atomic<Log::SubscriptionId> nextId{1};
    std::atomic<bool> enabled{true};
    std::atomic<bool> console{true};
    std::atomic<bool> debug{false};
    std::atomic<int> consoleFilter{static_cast<int>(LogType::Log)};
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: logging may happen during static teardown
    return *state;
}

std::string Demangle(const char* symbol) {
    // backtrace_symbols gives "binary(mangled+0xoffset) [address]".
    std::string line(symbol);
    auto open = line.find('(');
    auto plus = line.find('+', open == std::string::npos ? 0 : open);
    // For "app(_Z3foov+0x1c) [0x40]" the part between the marks is "_Z3foov", which becomes
    // "foo()". A frame without a symbol name, "app(+0x1c)", is returned whole.
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return line;
    std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    // A plain C name such as main is not a mangled one, so the raw line is kept.
    if (status != 0 || demangled == nullptr) return line;
    std::string result(demangled);
    // The demangler allocates its result with malloc, so it is released with free.
    std::free(demangled);
    return result;
}

}  // namespace

std::string_view LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
        case LogType::Debug:
            return "Debug";
    }
    return "Log";
}

std::string Log::CurrentStackTrace(int skip) {
    void* frames[64];
    int count = backtrace(frames, 64);
    char** symbols = backtrace_symbols(frames, count);
    std::string trace;
    if (symbols == nullptr) return trace;
    // Frame 0 is this function itself, so a skip of 1 starts at the caller; a skip beyond the
    // captured depth gives an empty trace.
    for (int i = skip; i < count; ++i) {
        trace += Demangle(symbols[i]);
        trace += '\n';
    }
    // The strings live in the same block as the array, so one free releases them all.
    std::free(symbols);
    return trace;
}

void Log::Write(LogType type, std::string_view message) {
    LogState& state = State();
    if (!state.enabled.load(std::memory_order_relaxed)) return;
    if (type == LogType::Debug && !state.debug.load(std::memory_order_relaxed)) return;
    std::string stack;
    // The 2 leaves out CurrentStackTrace and Write. Capturing happens before the lock, so other
    // threads do not wait for the symbol lookup.
    if (type == LogType::Error || type == LogType::Assert || type == LogType::Exception)
        stack = CurrentStackTrace(2);

    std::lock_guard delivery(state.deliveryMutex);
    // Exception and Debug have values above Log and would fail the comparison, so they bypass the
    // filter. With a filter of Warning (2), Error (0) prints and Log (3) does not.
    if (state.console.load(std::memory_order_relaxed) &&
        (type == LogType::Exception || type == LogType::Debug ||
         static_cast<int>(type) <= state.consoleFilter.load())) {
        // The explicit lengths are needed because a string_view need not end in a zero byte.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogTypeName(type).size()),
                     LogTypeName(type).data(), static_cast<int>(message.size()), message.data());
    }
    std::shared_ptr<const std::vector<Entry>> snapshot;
    {
        // Held just long enough to copy the pointer, so a subscriber can call Subscribe during
        // delivery; the new one first hears the next message.
        std::lock_guard lock(state.listMutex);
        snapshot = state.subscribers;
    }
    for (const Entry& entry : *snapshot) {
        try {
            (*entry.subscriber)(message, stack, type);
        } catch (const std::exception& e) {
            // A failing sink must not take the logging thread down; say so on the console only.
            std::fprintf(stderr, "[Error] log subscriber failed: %s\n", e.what());
        }
    }
}

void Log::Info(std::string_view message) {
    Write(LogType::Log, message);
}
void Log::Debug(std::string_view message) {
    Write(LogType::Debug, message);
}
void Log::Warning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogType::Error, message);
}

void Log::Exception(const std::exception& e) {
    Write(LogType::Exception, e.what());
}

void Log::Exception(std::exception_ptr e) {
    // Rethrowing a null pointer is undefined, so an empty one is ignored.
    if (!e) return;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Exception(ex);
    } catch (...) {
        Write(LogType::Exception, "unknown exception");
    }
}

void Log::Assert(bool condition, std::string_view message) {
    if (!condition) Write(LogType::Assert, message);
}

Log::SubscriptionId Log::Subscribe(Subscriber subscriber) {
    LogState& state = State();
    auto id = state.nextId.fetch_add(1);
    std::lock_guard lock(state.listMutex);
    // Edits a copy, because a running delivery may still be reading the current list.
    auto list = std::make_shared<std::vector<Entry>>(*state.subscribers);
    list->push_back({id, std::make_shared<Subscriber>(std::move(subscriber))});
    state.subscribers = std::move(list);
    return id;
}

void Log::Unsubscribe(SubscriptionId id) {
    LogState& state = State();
    // Waits for a delivery running on another thread, so that the subscriber is never called once this
    // returns and its owner may go. The same thread may unsubscribe from inside a delivery.
    std::lock_guard delivery(state.deliveryMutex);
    std::lock_guard lock(state.listMutex);
    auto list = std::make_shared<std::vector<Entry>>(*state.subscribers);
    // An unknown id removes nothing.
    std::erase_if(*list, [id](const Entry& e) { return e.id == id; });
    state.subscribers = std::move(list);
}

void Log::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool Log::IsEnabled() {
    return State().enabled;
}
void Log::SetDebugEnabled(bool enabled) {
    State().debug = enabled;
}
bool Log::DebugEnabled() {
    return State().debug;
}
void Log::SetConsoleEnabled(bool enabled) {
    State().console = enabled;
}
// Affects stderr only; subscribers still receive the kinds filtered out here.
void Log::SetConsoleFilter(LogType mostVerbose) {
    State().consoleFilter = static_cast<int>(mostVerbose);
}

}  // namespace engine
