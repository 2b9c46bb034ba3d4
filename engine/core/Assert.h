#pragma once

#include <string_view>

// ENGINE_ASSERT(condition, message): a programmer error. In development builds (ENGINE_DEVELOPMENT_BUILD)
// a false condition is logged as kind Assert with the file and line, then the assert handler runs; the
// default one prints the failure to stderr and aborts. Compiled out otherwise: neither argument is
// evaluated, and the code after it must leave things safe on its own.
#if ENGINE_DEVELOPMENT_BUILD
#define ENGINE_ASSERT(condition, message) \
    (static_cast<bool>(condition)         \
         ? static_cast<void>(0)           \
         : ::engine::detail::AssertFailed(#condition, (message), __FILE__, __LINE__))
#else
#define ENGINE_ASSERT(condition, message) \
    (static_cast<void>(sizeof(static_cast<bool>(condition))), static_cast<void>(sizeof(message)))
#endif

namespace engine {

// A failed assertion: the condition's text, the message, and where it is.
struct AssertFailure {
    std::string_view condition;
    std::string_view message;
    std::string_view file;
    int line = 0;
};

// What runs after a failed assertion has been logged.
using AssertHandler = void (*)(const AssertFailure& failure);

// Replaces the assert handler until destroyed, then puts the previous one back. For tests of what the
// code after an assertion does (what a build without asserts runs); the default handler is the one a
// development build keeps. Not for nesting across threads.
class ScopedAssertHandler {
public:
    explicit ScopedAssertHandler(AssertHandler handler);
    ~ScopedAssertHandler();
    ScopedAssertHandler(const ScopedAssertHandler&) = delete;
    ScopedAssertHandler& operator=(const ScopedAssertHandler&) = delete;

private:
    AssertHandler _previous;
};

namespace detail {
// Logs the failure, then calls the assert handler (which does not return unless a test replaced it).
void AssertFailed(std::string_view condition, std::string_view message, std::string_view file, int line);
}  // namespace detail

}  // namespace engine
