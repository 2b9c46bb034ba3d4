#pragma once

#include <cstdint>

#include "engine/async/Task.h"
#include "game/Battle/Run/WaveProgression/ViewersAdderBase.h"

namespace game {

// The wave's viewers spread over its duration: one share at once, then one each second of game time.
class TimeBasedViewersAdder final : public ViewersAdderBase {
public:
    using ViewersAdderBase::ViewersAdderBase;
    void StartAddingViewers() override;

private:
    engine::Task<void> _ticks;
    std::int32_t _tick = 1;
};

}  // namespace game
