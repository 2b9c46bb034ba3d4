#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Math.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"

namespace engine {
class InputSystem;
}

namespace game {

enum class SwipeDirection : std::int32_t {
    NoneDetected = 0,
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
};

using SwipeDetected = std::function<void(SwipeDirection)>;

// Swipes of the first touch of `input`, judged when the touch ends: more than SwipeThreshold pixels along the
// axis it travelled most (strictly; equal travel on both axes is no swipe). Swipes that start outside
// `_area`, when one is given, are dropped. The owner calls DetectSwipe once per frame.
class SwipeDetector {
public:
    static constexpr float SwipeThreshold = 300;

    // `input` outlives the detector; `area`: a rectangle on a canvas drawn over the screen, or none.
    SwipeDetector(const engine::InputSystem& input, SwipeDetected callback, engine::RectTransform* area);

    void DetectSwipe();

private:
    void CheckSwipe();
    SwipeDirection Direction();
    bool StartsInsideArea() const;

    const engine::InputSystem* _input;
    SwipeDetected _callback;
    engine::Ref<engine::RectTransform> _area;
    bool _hasArea = false;
    engine::Vector2 _touchLastPosition{0.0f};
    engine::Vector2 _touchStartPosition{0.0f};
};

}  // namespace game
