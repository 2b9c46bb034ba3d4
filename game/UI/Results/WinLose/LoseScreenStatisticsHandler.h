#pragma once

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/scene/Component.h"

namespace game {

// The statistics block of a result screen: its part of the screen's staged animation and its final
// state. Each mode's screen holds its own kind.
class LoseScreenStatisticsHandler : public engine::Component {
public:
    // Ends normally when `token` cancels it.
    virtual engine::Task<void> Animate(engine::CancellationToken token) = 0;
    // The block's final state at once; safe to repeat.
    virtual void StopUpdateText() = 0;
};

}  // namespace game
