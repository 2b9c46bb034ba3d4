#pragma once

#include "engine/math/Math.h"

namespace engine {
class InputSystem;
}

namespace game {

// Touch tests of the current frame (pop-ups that close on a tap anywhere).
class InputExtensions {
public:
    // True when `input` has a touch and the first one began in this frame.
    static bool TouchBegin(const engine::InputSystem& input);
    // As above; `position` is the first touch's (x, y, 0) in screen pixels from the bottom left,
    // whatever its phase, or (0, 0, 0) without a touch.
    static bool TouchBegin(const engine::InputSystem& input, engine::Vector3& position);
};

}  // namespace game
