#pragma once

#include "engine/async/ReactiveProperty.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/Framework/Abstract/IFadeWindow.h"

namespace game {

// A window TW with the parameter record TM (a FadeWindowData) that fades in over 0.3 s before its
// show animation and out over 0.2 s after its hide animation, as its record asks. Both run on unscaled
// time and are killed when the window's object is disabled. IsShown starts true, so that awaiting a
// window that was never shown waits for its first hide; a finished hide deactivates the window, puts
// its alpha back to 1 and sets IsShown false, and so does its destruction (IsShown false).
template <class TW, class TM>
class FadeWindowBase : public engine::Component, public IFadeWindow<TW, TM> {
public:
    static constexpr float FadeInTime = 0.3f;
    static constexpr float FadeOutTime = 0.2f;

    engine::Ref<engine::CanvasGroup> _canvasGroup;

    engine::Component& WindowComponent() override { return *this; }
    engine::ReactiveProperty<bool>& IsShown() override { return _isShown; }

    void SetParameters(TM parameters) override {
        _fadeInOnShow = parameters.FadeInOnShow;
        _fadeOutOnHide = parameters.FadeOutOnHide;
    }

    engine::Task<void> Show() override {
        _isShown.SetValue(true);
        engine::Sequence sequence = NewSequence();
        if (engine::CanvasGroup* group = _canvasGroup.Get(); group && _fadeInOnShow) {
            group->SetAlpha(0);
            sequence.Append(engine::TweenFade(*group, 1.0f, FadeInTime));
        }
        if (engine::Tween show = GetShowAnimation(); show.IsActive()) sequence.Append(show);
        co_await sequence.AsTask();
    }

    engine::Task<void> Hide() override {
        engine::Ref<engine::Component> self(this);
        engine::Sequence sequence = NewSequence();
        if (engine::Tween hide = GetHideAnimation(); hide.IsActive()) sequence.Append(hide);
        if (engine::CanvasGroup* group = _canvasGroup.Get(); group && _fadeOutOnHide)
            sequence.Append(engine::TweenFade(*group, 0.0f, FadeOutTime));
        co_await sequence.AsTask();
        if (!self) co_return;
        if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1);
        GetObject().SetActive(false);
        _isShown.SetValue(false);
    }

    // The window's own animations, played inside Show and Hide; none by default.
    virtual engine::Tween GetShowAnimation() { return {}; }
    virtual engine::Tween GetHideAnimation() { return {}; }

    void OnDestroy() override { _isShown.SetValue(false); }

    bool FadeInOnShow() const { return _fadeInOnShow; }
    bool FadeOutOnHide() const { return _fadeOutOnHide; }

    template <class V>
    void Visit(V& v) {
        v("_canvasGroup", _canvasGroup);
    }

protected:
    FadeWindowBase() = default;

private:
    engine::Sequence NewSequence() {
        engine::Sequence sequence = engine::Sequence::Create(this);
        sequence.SetUnscaled().SetLink(GetObject(), engine::LinkBehaviour::KillOnDisable);
        return sequence;
    }

    bool _fadeInOnShow = false;
    bool _fadeOutOnHide = false;
    engine::ReactiveProperty<bool> _isShown{true};
};

}  // namespace game
