/*
 * Plays the pulse as three scale tweens about the scale that Awake recorded.
 */
#include "game/UI/Framework/Animation/AnimateScale.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void AnimateScale::OnEnable() {
    if (_animateOnEnable) Animate();
}

engine::Sequence AnimateScale::Animate() {
    // Ends the old pulse so that two never drive the same scale.
    _anim.Complete();
    engine::Transform& transform = GetTransform();
    // With the defaults and a start scale of 1, the pulse goes to 1.1, 0.9 and 1, taking 0.1 s for
    // each.
    const float step = _time / 3;
    engine::Sequence sequence = engine::Sequence::Create(this);
    sequence.Append(engine::TweenScale(transform, ScaleUp(), step).SetEase(_ease));
    sequence.Append(engine::TweenScale(transform, ScaleDown(), step).SetEase(_ease));
    sequence.Append(engine::TweenScale(transform, _startScale, step).SetEase(_ease));
    sequence.SetUnscaled(_ignoreTimeScale).SetLink(GetObject());
    _anim = sequence;
    return sequence;
}

void AnimateScale::Complete() {
    _anim.Complete();
    _anim = {};
}

}  // namespace game
