/*
 * Plays a panel's pop-in and pop-out as tween sequences that share the handle _anim. Each method
 * first finishes whatever _anim still runs, so that two sequences never drive the same scale and
 * alpha. The pop-in sets its own starting values, while the pop-out starts from the current ones.
 */
#include "game/UI/Framework/Animation/AnimateAppear.h"

#include "engine/tween/GraphicTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void AnimateAppear::OnEnable() {
    _anim.Complete(false);
    engine::Transform& content = Content();
    engine::CanvasGroup* fade = _fade.Get();
    if (fade) fade->SetAlpha(0);
    content.SetLocalScale(engine::Vector3(StartScale));
    const float time = AppearTime();
    engine::Sequence sequence = engine::Sequence::Create(this);
    // With the default 0.2 s, the scale reaches 1.1 after about 0.133 s and settles at 1 in the
    // remaining 0.067 s.
    sequence.Append(engine::TweenScale(content, _scaleValue, time * 2 / 3));
    if (fade) sequence.Join(engine::TweenFade(*fade, 1.0f, _fadeTime));
    sequence.Append(engine::TweenScale(content, 1.0f, time / 3));
    engine::Ref<engine::CanvasGroup> fadeRef(fade);
    sequence.AppendCallback([this, fadeRef] {
        if (engine::CanvasGroup* group = fadeRef.Get()) group->SetInteractable(true);
        if (_animationFinished) _animationFinished();
    });
    sequence.SetUnscaled().SetLink(GetObject());
    _anim = sequence;
}

engine::Task<void> AnimateAppear::Disappear(std::function<void()> callback) {
    engine::CanvasGroup* fade = _fade.Get();
    if (fade) fade->SetInteractable(false);
    // Finishing without callbacks matters here: the pop-in's callback would make the group
    // interactable again just after the line above blocked it.
    _anim.Complete(false);
    engine::Transform& content = Content();
    // The override time is not used here; the default 0.2 s gives a pop-out of 0.1 s.
    const float time = _appearAnimationTime * 0.5f;
    engine::Sequence sequence = engine::Sequence::Create(this);
    sequence.Append(engine::TweenScale(content, StartScale, time).SetEase(engine::Ease::InOutCirc));
    if (fade) sequence.Join(engine::TweenFade(*fade, 0.0f, time));
    engine::Ref<engine::CanvasGroup> fadeRef(fade);
    sequence.AppendCallback([fadeRef, callback = std::move(callback)] {
        if (engine::CanvasGroup* group = fadeRef.Get()) group->SetInteractable(true);
        if (callback) callback();
    });
    sequence.SetUnscaled().SetLink(GetObject());
    _anim = sequence;
    co_await sequence.AsTask();
}

}  // namespace game
