#pragma once

#include <cstdint>

#include "engine/ui/ScrollRect.h"

namespace game {

class ScrollUtils {
public:
    // A distance in the scroll view's local units along `axis` (0 horizontal, 1 vertical, 2 depth) as
    // a change of its normalised position: distance / (content size - view size) along the axis, the
    // view being the viewport (the scroll view's own rectangle without one). Content exactly as large
    // as the view leaves no room to scroll and gives 0. Throws ArgumentOutOfRangeException for
    // another axis.
    static float NormalizeScrollDistance(const engine::ScrollRect& scrollRect, std::int32_t axis,
                                         float distance);
};

}  // namespace game
