#pragma once

#include "engine/core/TimeSpan.h"

namespace game {

// A module whose current period has an end and a next start (leaderboards, events, passes).
class ITimeLimited {
public:
    virtual ~ITimeLimited() = default;
    // Time left in the current period; negative once it has passed.
    virtual engine::TimeSpan GetRemainingTime() = 0;
    // Time until the next period starts.
    virtual engine::TimeSpan GetTimeUntilStart() = 0;
};

}  // namespace game
