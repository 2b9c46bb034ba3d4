/*
 * Follows the first touch from its start to its end and reports a swipe once, when the finger
 * lifts. DetectSwipe polls the input and records positions, so it has to run every frame to catch
 * the phases. On the end phase CheckSwipe tests the start point against the optional area, derives
 * a direction from the two positions and calls the callback.
 */
#include "game/Utils/SwipeDetector.h"

#include <cmath>
#include <utility>

#include "engine/input/InputSystem.h"

namespace game {

// Only the address of the input is kept, so it must outlive the detector. _hasArea remembers that
// an area was given, which tells a destroyed area from none at all.
SwipeDetector::SwipeDetector(const engine::InputSystem& input, SwipeDetected callback,
                             engine::RectTransform* area)
    : _input(&input), _callback(std::move(callback)), _area(area), _hasArea(area != nullptr) {}

void SwipeDetector::DetectSwipe() {
    if (_input->TouchCount() == 0) return;
    const engine::Touch& touch = _input->GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            _touchLastPosition = touch.position;
            _touchStartPosition = touch.position;
            break;
        case engine::TouchPhase::Moved:
            _touchLastPosition = touch.position;
            break;
        case engine::TouchPhase::Ended:
            _touchLastPosition = touch.position;
            CheckSwipe();
            break;
        default:
            break;
    }
}

void SwipeDetector::CheckSwipe() {
    // Must come before Direction(), which moves the start position to the end of the swipe; the
    // area test would otherwise check where the finger lifted.
    const bool outside = _hasArea && !StartsInsideArea();
    const SwipeDirection direction = Direction();
    if (outside || direction == SwipeDirection::NoneDetected) return;
    if (_callback) _callback(direction);
}

SwipeDirection SwipeDetector::Direction() {
    const float dy = _touchLastPosition.y - _touchStartPosition.y;
    const float dx = _touchLastPosition.x - _touchStartPosition.x;
    SwipeDirection direction = SwipeDirection::NoneDetected;
    // The longer axis wins if it exceeds the threshold: a move of 30 across and -80 up is Down
    // when the threshold is below 80. An exact diagonal matches neither branch and reports
    // nothing.
    if (std::fabs(dy) > SwipeThreshold && std::fabs(dy) > std::fabs(dx)) {
        direction = dy > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    } else if (std::fabs(dx) > SwipeThreshold && std::fabs(dx) > std::fabs(dy)) {
        direction = dx > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    }
    if (direction != SwipeDirection::NoneDetected) _touchStartPosition = _touchLastPosition;
    return direction;
}

bool SwipeDetector::StartsInsideArea() const {
    // An area that has been destroyed holds no swipe.
    const engine::RectTransform* area = _area.Get();
    if (!area) return false;
    // A canvas drawn over the screen has screen pixels as world positions.
    const engine::Vector3 local = area->InverseTransformPoint(engine::Vector3(_touchStartPosition, 0.0f));
    return area->GetRect().Contains({local.x, local.y});
}

}  // namespace game
