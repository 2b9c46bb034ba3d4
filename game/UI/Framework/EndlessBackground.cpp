/*
 * Moves an object along a slant and wraps each axis separately. Start turns the angle into radians
 * and reads the image height once, and Update depends on both.
 */
#include "game/UI/Framework/EndlessBackground.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"

namespace game {

namespace {

float Repeat(float t, float length) {
    // Floor rather than a remainder keeps negative input in range: -3 with length 10 gives 7. The
    // clamp catches rounding at the ends.
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

}  // namespace

void EndlessBackground::Awake() {
    _image = GetComponent<engine::Image>();
}

void EndlessBackground::Start() {
    // Clamping comes first, so 120 becomes 90 and is refused below.
    _angleDegrees = std::clamp(_angleDegrees, -LimitAngle, LimitAngle);
    if (_angleDegrees == 0 || std::abs(_angleDegrees) == LimitAngle)
        throw engine::InvalidOperationException(
            Name() + ": an endless background needs an angle between 0 and 90 degrees");
    _radians = _angleDegrees * std::numbers::pi_v<float> / 180;
    const engine::Vector3 position = GetTransform().LocalPosition();
    _backPosX = position.x;
    _backPosY = position.y;
    engine::Image* image = _image.Get();
    engine::RectTransform* rect = image ? image->GetObject().GetRectTransform() : nullptr;
    _backSizeHeight = rect ? rect->GetRect().height : 0;
}

void EndlessBackground::Update() {
    const float dt = static_cast<float>(engine::Time::UnscaledDeltaTime());
    const float cos = std::cos(_radians);
    const float sin = std::sin(_radians);
    // Each wrap length is the height projected on that axis: at 45 degrees a height of 1000 gives
    // about 707 for both, so a move that begins at the origin wraps both axes together.
    _backPosY = Repeat(_backPosY + cos * _speed * dt, _backSizeHeight * cos);
    _backPosX = Repeat(_backPosX + sin * _speed * dt, _backSizeHeight * sin);
    GetTransform().SetLocalPosition({_backPosX, _backPosY, 0});
}

}  // namespace game
