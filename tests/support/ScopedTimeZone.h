#pragma once

#include <optional>
#include <string>

namespace testing_support {

// Sets the process time zone (TZ) for the life of the object and restores the previous one after.
// Use POSIX rule strings ("CET-1CEST,M3.5.0,M10.5.0/3", "EST5EDT,M3.2.0,M11.1.0", "UTC0") so that
// tests need no time-zone database.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& tz);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

    static constexpr const char* CentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
    static constexpr const char* UsEastern = "EST5EDT,M3.2.0,M11.1.0";

private:
    std::optional<std::string> _previous;
};

}  // namespace testing_support
