#include "engine/core/Assert.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The log may have its console sink switched off (tests do), so the reason of the abort is printed
// here too.
void AbortHandler(const AssertFailure& failure) {
    std::fprintf(stderr, "%.*s:%d: assertion failed: %.*s (%.*s)\n", static_cast<int>(failure.file.size()),
                 failure.file.data(), failure.line, static_cast<int>(failure.message.size()),
                 failure.message.data(), static_cast<int>(failure.condition.size()),
                 failure.condition.data());
    std::fflush(stderr);
    std::abort();
}

std::atomic<AssertHandler> g_handler{&AbortHandler};

}  // namespace

ScopedAssertHandler::ScopedAssertHandler(AssertHandler handler) : _previous(g_handler.exchange(handler)) {}

ScopedAssertHandler::~ScopedAssertHandler() {
    g_handler.store(_previous);
}

namespace detail {

void AssertFailed(std::string_view condition, std::string_view message, std::string_view file, int line) {
    const AssertFailure failure{condition, message, file, line};
    Log::Write(LogType::Assert, std::string(file) + ":" + std::to_string(line) + ": " + std::string(message) +
                                    " (" + std::string(condition) + ")");
    g_handler.load()(failure);
}

}  // namespace detail
}  // namespace engine
