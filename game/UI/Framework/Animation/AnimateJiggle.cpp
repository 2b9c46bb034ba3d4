/*
 * Builds the repeating jiggle, replacing any earlier loop.
 */
#include "game/UI/Framework/Animation/AnimateJiggle.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void AnimateJiggle::AnimateBubbleShake() {
    _anim.Kill();
    engine::RectTransform* rect = _rect.Get();
    if (!rect) return;
    engine::Sequence sequence = engine::Sequence::Create(this);
    // The pause comes first, so activation never shakes at once. With the defaults, shakes start
    // 1.5 s after activation and then every 1.7 s.
    sequence.AppendInterval(_shakeDelay);
    sequence.Append(
        engine::TweenShakeRotation(*rect, _shakeDuration, _shakeStrength, _vibrato, _randomness, true));
    sequence.SetLoops(-1).SetLink(GetObject());
    _anim = sequence;
}

}  // namespace game
