#pragma once

#include <cstdint>

#include "game/Meta/Roulette/RouletteState.h"

namespace game {

// The event roulette's progress in the current event: the shared roulette's counters and how many
// pieces of the event's collectable set it has given.
struct LimitedEventRouletteState : RouletteState {
    std::int32_t GuaranteeCount = 0;

    template <class V>
    void Visit(V& v) {
        RouletteState::Visit(v);
        v("GuaranteeCount", GuaranteeCount);
    }
};

}  // namespace game
