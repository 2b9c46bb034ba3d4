/*
 * Swaps the TZ variable and puts it back, calling tzset each time so that the C library takes up
 * the change.
 */
#include "tests/support/ScopedTimeZone.h"

#include <cstdlib>
#include <ctime>

namespace testing_support {

ScopedTimeZone::ScopedTimeZone(const std::string& tz) {
    if (const char* previous = std::getenv("TZ")) _previous = previous;
    setenv("TZ", tz.c_str(), 1);
    tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
    // A variable that was unset is removed again, not left empty.
    if (_previous)
        setenv("TZ", _previous->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace testing_support
