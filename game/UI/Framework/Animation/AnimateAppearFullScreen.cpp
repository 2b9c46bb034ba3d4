/*
 * Scales and fades one canvas group in and out, with _anim holding the latest sequence. Both
 * directions kill the running sequence first and then tween scale and alpha together. The way in
 * resets both values, whereas the way out continues from wherever they are, so closing during the
 * appearance does not jump. HideWindow builds on the way out and deactivates the window from its
 * callback.
 */
#include "game/UI/Framework/Animation/AnimateAppearFullScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void AnimateAppearFullScreen::AnimateAppear() {
    _anim.Kill();
    engine::CanvasGroup* content = _content.Get();
    if (!content) return;
    content->SetAlpha(0);
    engine::Transform& transform = content->GetTransform();
    transform.SetLocalScale(engine::Vector3(_startScale));
    engine::Sequence sequence = engine::Sequence::Create(this);
    sequence.Append(engine::TweenScale(transform, 1.0f, _appearDuration).SetEase(engine::Ease::InOutCirc));
    sequence.Join(engine::TweenFade(*content, 1.0f, _appearDuration).SetEase(engine::Ease::InOutCirc));
    sequence.SetUnscaled().SetLink(GetObject());
    _anim = sequence;
}

engine::Task<void> AnimateAppearFullScreen::AnimateDisappear(std::function<void()> callback) {
    _anim.Kill();
    engine::CanvasGroup* content = _content.Get();
    // With no content there is nothing to animate, but the callback must still run: HideWindow
    // relies on it to deactivate the window.
    if (!content) {
        if (callback) callback();
        co_return;
    }
    engine::Transform& transform = content->GetTransform();
    engine::Sequence sequence = engine::Sequence::Create(this);
    sequence.Append(
        engine::TweenScale(transform, _startScale, _disappearDuration).SetEase(engine::Ease::InOutCirc));
    sequence.Join(engine::TweenFade(*content, 0.0f, _disappearDuration).SetEase(engine::Ease::InOutCirc));
    sequence.AppendCallback([callback = std::move(callback)] {
        if (callback) callback();
    });
    sequence.SetUnscaled().SetLink(GetObject());
    _anim = sequence;
    co_await sequence.AsTask();
}

void AnimateAppearFullScreen::HideWindow(AnimateAppearFullScreen* appear, engine::SceneObject& window) {
    if (!appear) {
        window.SetActive(false);
        return;
    }
    // The window may be destroyed while the fade runs, so the callback holds a Ref and checks it
    // rather than keeping a raw pointer.
    engine::Ref<engine::SceneObject> self(&window);
    // The task is not awaited, so HideWindow returns while the window is still active and fading.
    appear
        ->AnimateDisappear([self] {
            if (engine::SceneObject* object = self.Get()) object->SetActive(false);
        })
        .Forget();
}

}  // namespace game
