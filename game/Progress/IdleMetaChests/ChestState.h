#pragma once

#include <cstdint>

#include "engine/core/Guid.h"

namespace game {

// One chest in the chest queue.
struct ChestState {
    engine::Guid Guid;
    // Ticks of the UTC instant at which the chest opens; -1 for a slot not bought.
    std::int64_t OpenTime = -1;

    template <class V>
    void Visit(V& v) {
        v("Guid", Guid);
        v("OpenTime", OpenTime);
    }
};

}  // namespace game
