#pragma once

#include <cstdint>

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"

namespace game {

// The definition of an effect that fires at a fixed period for a number of ticks.
class TickableBoosterData : public BoosterEffectData {
public:
    // -1: unlimited.
    std::int32_t tickCount = 0;
    // Seconds between ticks.
    float tickDelay = 0;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("tickCount", tickCount);
        v("tickDelay", tickDelay);
    }
};

}  // namespace game
