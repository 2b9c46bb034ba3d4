/*
 * Builds the endless glow loop once and leaves repetition to the sequence; later changes to the
 * fields take effect only when Animate runs again.
 */
#include "game/UI/Framework/Animation/AnimateGlow.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void AnimateGlow::Animate() {
    engine::RectTransform* glow = _glow.Get();
    if (!glow) return;
    _anim.Kill();
    engine::Ref<engine::RectTransform> target(glow);
    const engine::Vector2 start = _startPosition;
    engine::Sequence sequence = engine::Sequence::Create(this);
    // Being the first step of the loop, this puts the glow back at the start before each pass.
    // With the default delay and duration of 1, a cycle lasts 0.5 + 1 + 0.5 = 2 s.
    sequence.AppendCallback([target, start] {
        if (engine::RectTransform* rect = target.Get()) rect->SetAnchoredPosition(start);
    });
    sequence.AppendInterval(_delay / 2);
    sequence.Append(engine::TweenAnchorPos(*glow, _endPosition, _duration));
    sequence.AppendInterval(_delay / 2);
    sequence.SetLoops(-1).SetUnscaled().SetLink(GetObject(),
                                                engine::LinkBehaviour::PauseOnDisablePlayOnEnable);
    _anim = sequence;
}

}  // namespace game
