/*
 * Runs a timed offer button. Awake wires the click, builds the endless glow and switches the
 * element off; SetupQuickAd then stores the offer, plays the entrance and starts a countdown that
 * ends in HideQuickAd. OnHideEvent follows once the exit animation completes, and the same element
 * can then be set up again. Entrance, exit and countdown use unscaled time, so they don't depend
 * on the game's time scale.
 */
#include "game/UI/Battle/HUD/QuickAds/QuickAdElement.h"

#include <cmath>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/Battle/RunAnalytics/AnalyticsUIExtensions.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void QuickAdElement::Inject(UiWindowsManager& windowsManager, PauseManager& pauseManager,
                            AnalyticsUIExtensions& analytics) {
    UIWindowsManager = &windowsManager;
    _pauseManager = &pauseManager;
    _analyticsUIExtensions = &analytics;
}

void QuickAdElement::Awake() {
    if (engine::Image* glow = _glow.Get()) {
        engine::Transform& transform = glow->GetTransform();
        const float turn = _glowRotationTime;
        // A count of zero or less becomes one pulse, which keeps the division below valid.
        const std::int32_t pulses = _glowFadeCount > 0 ? _glowFadeCount : 1;
        // Each pulse is a dim half and a bright half, and all pulses together last one turn. With
        // 5 s and 3 pulses a half is about 0.833 s, so 3 * 2 * 0.833 = 5 s and the outer loop
        // restarts without a jump.
        const float half = turn / static_cast<float>(pulses) * 0.5f;
        engine::Sequence pulse = engine::Sequence::Create(glow);
        pulse.Append(engine::TweenFade(*glow, 0.65f, half))
            .Join(engine::TweenScale(transform, 0.9f, half))
            .Append(engine::TweenFade(*glow, 1.0f, half))
            .Join(engine::TweenScale(transform, 1.0f, half))
            .SetLoops(pulses);
        _glowAnimation = engine::Sequence::Create(glow);
        _glowAnimation
            .Append(engine::TweenRotate(transform, engine::Vector3(0, 0, 360), turn,
                                        engine::RotateMode::FastBeyond360)
                        .SetRelative()
                        .SetEase(engine::Ease::Linear))
            .Join(pulse)
            .SetLoops(-1)
            .SetLink(glow->GetObject(), engine::LinkBehaviour::PauseOnDisablePlayOnEnable);
    }
    if (engine::Button* button = _quickAdBtn.Get())
        button->OnClick().AddListener([this] { ShowModal(); }).AddTo(DestroyCancellationToken());
    GetObject().SetActive(false);
}

void QuickAdElement::SetupQuickAd(std::shared_ptr<const QuickAdData> data, engine::CancellationToken token) {
    _showAnimation.Kill();
    // A hide still running from the previous offer would otherwise deactivate the element and
    // raise OnHideEvent during the new one.
    _hideAnimation.Kill();
    _adData = std::move(data);
    ShowQuickAd();
    // The countdown runs detached and each setup starts its own, so the caller's token is what
    // ends an earlier one.
    Countdown(token).Forget();
}

void QuickAdElement::ShowQuickAd() {
    GetObject().SetActive(true);
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale(engine::Vector3(0.0f));
    _showAnimation = engine::Sequence::Create(this);
    _showAnimation.Insert(0, engine::TweenScale(transform, 1.0f, 0.3f));
    if (engine::Slider* slider = _timeSlider.Get()) {
        engine::Transform& bar = slider->GetTransform();
        // The bar starts with no width and unfolds from 0.2 to 0.4 s, overlapping the end of the
        // element's own 0.3 s growth.
        bar.SetLocalScale(engine::Vector3(0, 1, 1));
        _showAnimation.Insert(0.2f, engine::TweenScaleX(bar, 1.0f, 0.2f));
    }
    _showAnimation.SetUnscaled().SetLink(GetObject());
    if (_analyticsUIExtensions && _adData) _analyticsUIExtensions->TrackQuickAdAnalytics(*_adData, "showed");
}

engine::Task<void> QuickAdElement::Countdown(engine::CancellationToken token) {
    // Without data the duration is zero, so the offer ends on the first unpaused frame that takes
    // any time.
    const float duration = _adData ? _adData->Duration : 0.0f;
    float remaining = duration;
    if (engine::Slider* slider = _timeSlider.Get()) slider->SetValueWithoutNotify(1);
    ShowTime(remaining);
    while (!token.IsCancellationRequested()) {
        // Cancellation during the wait comes back as false instead of an exception. The coroutine
        // then ends without hiding the element; that is left to whoever cancelled.
        const bool waited = co_await engine::NextFrame(token).SuppressCancellationThrow();
        if (!waited) co_return;
        // Real time, held only by a pause (the offer's own window pauses the battle).
        if (_pauseManager && _pauseManager->IsPause()) continue;
        remaining -= static_cast<float>(engine::Time::UnscaledDeltaTime());
        // The slider shows the share of time left: 2.5 s of a 10 s offer gives 0.25. A zero
        // duration is kept out of the division.
        if (engine::Slider* slider = _timeSlider.Get())
            slider->SetValueWithoutNotify(duration > 0 ? remaining / duration : 0.0f);
        ShowTime(remaining);
        if (remaining < 0) {
            HideQuickAd();
            co_return;
        }
    }
}

void QuickAdElement::ShowTime(float remaining) {
    if (engine::Text* text = _timeText.Get()) {
        // The time is clamped at zero, as the last step goes below it. Under the default rounding
        // mode halves go to the even number: 2.5 shows 2 and 3.5 shows 4.
        const float shown = std::nearbyint(remaining > 0 ? remaining : 0.0f);
        text->SetText(StringFormat::Format("{0}", {FormatArg(static_cast<std::int32_t>(shown))}));
    }
}

void QuickAdElement::ShowModal() {
    throw engine::NotImplementedException("This quick-ad element has no window.");
}

void QuickAdElement::HideQuickAd() {
    // A countdown that runs out after the element was already hidden stops here, so OnHideEvent is
    // not raised again.
    if (!GetObject().ActiveSelf()) return;
    _showAnimation.Kill();
    _hideAnimation.Kill();
    _hideAnimation =
        engine::TweenScale(GetTransform(), 0.0f, 0.2f).SetUnscaled().SetLink(GetObject()).OnComplete([this] {
            // Deactivation comes before the event, so a listener may set up a new offer without it
            // being switched off afterwards.
            GetObject().SetActive(false);
            OnHideEvent.Invoke();
        });
}

void QuickAdElement::OnDestroy() {
    _glowAnimation.Kill();
    _showAnimation.Kill();
    _hideAnimation.Kill();
}

}  // namespace game
