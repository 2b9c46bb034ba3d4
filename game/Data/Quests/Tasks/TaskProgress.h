#pragma once

#include <cstdint>

namespace game {

// The saved progress of one single-step task of a controller.
struct TaskProgress {
    std::int64_t Progress = 0;
    bool IsClaimed = false;

    template <class V>
    void Visit(V& v) {
        v("Progress", Progress);
        v("IsClaimed", IsClaimed);
    }
};

}  // namespace game
