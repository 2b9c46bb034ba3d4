#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/DateTime.h"

namespace engine {
class Preferences;
}

namespace game {

// The game clock that every timer of the meta game reads: UTC, the device's until the server's time
// has been taken in, then the server's advanced by the monotonic clock. A day begins at 00:00 UTC, a
// week at 00:00 UTC on Monday. Main thread only.
class ITimeProvider {
public:
    // Key of the first start time in the engine's stored preferences (a plain string, not JSON).
    static constexpr std::string_view FirstStartTimeKey = "FirstStartTime";

    virtual ~ITimeProvider() = default;

    // The current game time (kind Utc).
    virtual engine::DateTime GetTime() const = 0;
    // 00:00 of the current day of GetTime().
    virtual engine::DateTime GetDay() const;
    // Monday 00:00 of the current week of GetTime() (six days back on a Sunday).
    virtual engine::DateTime GetWeekStart() const;
    // When the game was first started on this installation (recorded on the first call ever).
    virtual engine::DateTime GetFirstStartGameTime() const = 0;
    // When this process started, in game time.
    virtual engine::DateTime GetStartGameTime() const;
    // Whether the server's time has been taken in.
    virtual bool Synced() const = 0;
    // Takes in the server's UTC time `returnSync`, answered to a request sent when the monotonic clock
    // read `beforeSync` ticks.
    virtual void SyncTime(std::int64_t beforeSync, engine::DateTime returnSync) = 0;

    // Monday 00:00 of the week of `time`.
    static engine::DateTime WeekStartOf(engine::DateTime time);
    // The first start time from the engine's stored preferences, written there (and flushed) when
    // missing. An unreadable stored text counts from now, with a warning, and is kept.
    static engine::DateTime GetFirstStartGameTimeStatic(engine::Preferences& prefs);
};

}  // namespace game
