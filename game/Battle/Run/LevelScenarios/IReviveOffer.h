#pragma once

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"

namespace game {

// The revive offer the player answers when they fall with a revive left; the revive window implements it
// above the battle. Main thread only.
class IReviveOffer {
public:
    virtual ~IReviveOffer() = default;

    // Shows the offer for `countdownTime` seconds; true when the player took the revive, false when they
    // declined or the time ran out.
    virtual engine::Task<bool> WaitForRevive(float countdownTime, engine::CancellationToken token) = 0;
};

}  // namespace game
