#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

// Where a touch is in its life during the current frame. A touch reports Began in the frame it went
// down, Moved in frames it moved, Stationary in frames it held still, then Ended (or Canceled when the
// system took it away) for one frame before it disappears. A touch that went down and up within one
// frame reports Began in that frame and Ended in the next, so that no phase is missed.
enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen (or the mouse's left button standing in for one). Positions are in pixels
// with the origin at the bottom-left corner of the screen.
struct Touch {
    // Small and stable while the finger is down: the lowest number not taken by another touch.
    int fingerId = 0;
    Vector2 position{0.0f};
    // Where it went down.
    Vector2 startPosition{0.0f};
    // Movement since the previous frame.
    Vector2 deltaPosition{0.0f};
    // Seconds since its last change of position (or since it began).
    double deltaTime = 0;
    // 0..1; 1 for the mouse.
    float pressure = 1;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
