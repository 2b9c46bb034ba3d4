#pragma once

#include "engine/math/Math.h"
#include "engine/scene/RectTransform.h"

namespace game {

// Screen tests of UI rectangles. A screen-space canvas places its rectangles in screen pixels, so a
// screen point is a world point of the canvas.
class RectTransformExtensions {
public:
    // Whether the screen point lies in the rectangle (edges included).
    static bool ContainsScreenPoint(const engine::RectTransform& rect, const engine::Vector2& screenPoint);
};

}  // namespace game
