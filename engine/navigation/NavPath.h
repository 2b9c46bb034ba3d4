#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

// A way over a navigation graph: corner points from the start to the end, to be walked in order.
// Its end is the graph's nearest point to the target, or the reachable point nearest to the target
// when the target's part of the graph cannot be reached. Empty when there is no graph to walk on.
struct NavPath {
    std::vector<Vector3> points;

    bool IsEmpty() const { return points.empty(); }
};

}  // namespace engine
