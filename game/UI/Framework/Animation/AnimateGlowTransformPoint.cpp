/*
 * Builds an endless loop that moves the glow between two markers. Positions are local, so the
 * markers match the glow's path only if they share its parent space.
 */
#include "game/UI/Framework/Animation/AnimateGlowTransformPoint.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void AnimateGlowTransformPoint::Animate() {
    engine::RectTransform* glow = _glow.Get();
    engine::RectTransform* end = _endPosition.Get();
    if (!glow || !end) return;
    _anim.Kill();
    engine::Ref<engine::RectTransform> target(glow);
    engine::Ref<engine::RectTransform> startMarker = _startPosition;
    engine::Sequence sequence = engine::Sequence::Create(this);
    // The marker is looked up on each pass, so moving it shifts the next start. If it is missing,
    // the loop still runs and only this reset is skipped.
    sequence.AppendCallback([target, startMarker] {
        engine::RectTransform* rect = target.Get();
        engine::RectTransform* marker = startMarker.Get();
        if (rect && marker) rect->SetLocalPosition(marker->LocalPosition());
    });
    sequence.AppendInterval(_delay / 2);
    // The end position is copied into the tween here; moving that marker later has no effect until
    // Animate is called again.
    sequence.Append(engine::TweenLocalMove(*glow, end->LocalPosition(), _duration));
    sequence.AppendInterval(_delay / 2);
    sequence.SetLoops(-1).SetUnscaled().SetLink(GetObject(),
                                                engine::LinkBehaviour::PauseOnDisablePlayOnEnable);
    _anim = sequence;
}

}  // namespace game
