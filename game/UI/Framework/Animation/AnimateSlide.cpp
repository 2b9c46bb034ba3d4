/*
 * Slides a panel between two anchored positions while fading an optional canvas group. Both
 * directions go through Animate, which keeps the one running tween in `_anim`. The way back relies
 * on the position that Awake recorded, so Awake has to run before anything moves the panel.
 */
#include "game/UI/Framework/Animation/AnimateSlide.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void AnimateSlide::Awake() {
    if (engine::RectTransform* content = _content.Get()) _startPosition = content->AnchoredPosition();
}

void AnimateSlide::OnEnable() {
    if (_animateOnEnable) AnimateAppear();
}

void AnimateSlide::AnimateAppear() {
    // With the default 0.2 s this slide takes about 0.133 s, and the way back about 0.067 s.
    Animate(_endPosition, _appearAnimationTime * 2 / 3, _delay, 0, _fadeTime);
}

void AnimateSlide::AnimateDisappear() {
    Animate(_startPosition, _appearAnimationTime / 3, 0, 0, _fadeTime);
}

void AnimateSlide::Animate(engine::Vector2 position, float duration, float delay, float fadeValue,
                           float fadeTime) {
    _anim.Complete();
    engine::RectTransform* content = _content.Get();
    if (!content) return;
    engine::CanvasGroup* fade = _fade.Get();
    // Set before the delay starts, so the group already holds this alpha while it waits.
    if (fade) fade->SetAlpha(fadeValue);
    engine::Sequence sequence = engine::Sequence::Create(this);
    sequence.Append(engine::TweenAnchorPos(*content, position, duration));
    if (fade) sequence.Join(engine::TweenFade(*fade, fadeValue == 0 ? 1.0f : 0.0f, fadeTime));
    engine::Ref<engine::CanvasGroup> fadeRef(fade);
    // The group is looked up again when the slide ends, as it may be gone by then; without a group
    // this does nothing.
    sequence.AppendCallback([fadeRef] {
        if (engine::CanvasGroup* group = fadeRef.Get()) group->SetInteractable(true);
    });
    sequence.SetDelay(delay).SetUnscaled().SetLink(GetObject());
    _anim = sequence;
}

}  // namespace game
