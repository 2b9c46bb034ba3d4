#pragma once

#include "engine/math/Math.h"

namespace engine {

// A component on a graphic's object that can turn down raycasts the graphic's rectangle would take
// (a hole, a shaped button): the graphic is hit only where every enabled filter on its object agrees.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    // `screenPoint` in pixels from the bottom-left corner.
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint) const = 0;
};

}  // namespace engine
