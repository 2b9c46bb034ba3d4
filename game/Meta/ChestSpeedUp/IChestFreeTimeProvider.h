#pragma once

#include "engine/core/TimeSpan.h"
#include "game/Utils/Event.h"

namespace game {

// A source of free chest speed-up time (a subscription's pool of hours). Raises OnClearUsedFreeTime
// when its whole pool is to be offered again.
class IChestFreeTimeProvider {
public:
    virtual ~IChestFreeTimeProvider() = default;
    virtual engine::TimeSpan FreeTime() const = 0;
    virtual Event<>& OnClearUsedFreeTime() = 0;
};

}  // namespace game
