/*
 * Scales a bubble's content in and out with tween sequences. Prepare hides it and ends the stored
 * sequence, Appear plays the pop and then reports to the finish action, and Disappear shrinks it
 * and reports to the callback it was given.
 */
#include "game/UI/Framework/Bubbles/AnimatedBubbleBase.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void AnimatedBubbleBase::Prepare() {
    Content().SetLocalScale(engine::Vector3(0.0f));
    _anim.Kill();
}

void AnimatedBubbleBase::Appear() {
    engine::Transform& content = Content();
    // Applied before the delay, so the bubble stands at its start scale while waiting.
    content.SetLocalScale(engine::Vector3(_startScaleValue));
    engine::Sequence sequence = engine::Sequence::Create(this);
    sequence.AppendInterval(_delayBeforeAppear);
    // With the defaults: 0.7 to 1.1 in about 0.133 s, then back to 1 in about 0.067 s.
    sequence.Append(engine::TweenScale(content, _maxScaleValue, _appearAnimationTime * 2 / 3));
    sequence.Append(engine::TweenScale(content, _finalScaleValue, _appearAnimationTime / 3));
    sequence.AppendInterval(_awaitTimeBeforeFinish);
    sequence.AppendCallback([this] {
        // Read when the sequence gets here, so an action set after Appear still counts.
        if (_animationFinished) _animationFinished();
    });
    sequence.SetUnscaled().SetLink(GetObject());
    _anim = sequence;
}

void AnimatedBubbleBase::Disappear(std::function<void()> callback) {
    engine::Sequence sequence = engine::Sequence::Create(this);
    sequence.AppendInterval(_delayBeforeDisappear);
    sequence.Append(engine::TweenScale(Content(), _startScaleValue, _appearAnimationTime * 0.5f)
                        .SetEase(engine::Ease::InOutCirc));
    sequence.AppendCallback([callback = std::move(callback)] {
        if (callback) callback();
    });
    sequence.SetUnscaled().SetLink(GetObject());
}

}  // namespace game
