#include "game/Utils/ShotFlash.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Utils/RequiredReference.h"

namespace game {
namespace {

// The share of a phase that `deltaTime` makes; none for a phase without duration (which would
// otherwise make the alpha and the scale infinite or not a number).
float ShotFlashPhaseShare(float deltaTime, float duration) {
    return duration > 0 ? deltaTime / duration : 0.0f;
}

}  // namespace

void ShotFlash::Awake() {
    engine::Destroy(GetObject(), static_cast<double>(_appearDuration) + _disappearDuration);
    _timePassed = 0;
    _scale = GetTransform().LocalScale();
}

void ShotFlash::Update() {
    const float deltaTime = static_cast<float>(engine::Time::DeltaTime());
    _timePassed += deltaTime;
    engine::SpriteRenderer& sprite = Required(_sprite, "_sprite", *this);
    engine::Color color = sprite.GetColor();
    engine::Transform& transform = GetTransform();
    if (_timePassed <= _appearDuration) {
        const float share = ShotFlashPhaseShare(deltaTime, _appearDuration);
        color.a += _maxSaturation * share;
        // From the stored scale each frame: the growth does not build up.
        transform.SetLocalScale(_scale * (1 + _scaleOnAppear * share));
    } else {
        const float share = ShotFlashPhaseShare(deltaTime, _disappearDuration);
        color.a -= _maxSaturation * share;
        // From the current scale: the shrinking builds up frame after frame.
        transform.SetLocalScale(transform.LocalScale() / (1 + _scaleOnDisappear * share));
    }
    sprite.SetColor(color);
}

}  // namespace game
