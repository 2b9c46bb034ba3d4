#pragma once

#include "engine/core/TimeSpan.h"
#include "game/Utils/Event.h"

namespace game {

// A source of chest time the chest speed-up grants for free; the speed-up sums every source's.
class IChestFreeTimeProvider {
public:
    virtual ~IChestFreeTimeProvider() = default;
    // The free time offered now; zero when none.
    virtual engine::TimeSpan FreeTime() const = 0;

    // The free time used so far is to be forgotten (a new period of free time begins).
    Event<> OnClearUsedFreeTime;
};

}  // namespace game
