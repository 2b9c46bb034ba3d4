/*
 * Drives a quick-ad window from opening to closing. A derived class stores the offer with SetData,
 * calls Opened and AnimateIn, and answers RewardPending and Grant, which Close uses to choose
 * between granting and tracking a plain close. Opened and Close pair up: one pauses and re-arms
 * the closed flag, the other sets the flag and resumes, so each showing needs its own call to
 * Opened. The window object stays active until the exit animation has finished.
 */
#include "game/UI/Battle/HUD/QuickAds/QuickAdModalWindowBase.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/Battle/QuickAds/IQuickAdGrants.h"
#include "game/Battle/RunAnalytics/AnalyticsUIExtensions.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "game/Services/Advertisement/AdvertisementManager.h"

namespace game {

void QuickAdModalWindowBase::Inject(engine::IPublisher<QuickAdModalClosedEvent>& closePub,
                                    engine::IPublisher<QuickAdModalOpenedEvent>& openPub,
                                    AnalyticsUIExtensions& analytics,
                                    AdvertisementManager& advertisementManager,
                                    IQuickAdGrants* quickAdsService, PauseManager& pauseManager) {
    _closePub = &closePub;
    _openPub = &openPub;
    _analyticsUIExtensions = &analytics;
    _advertisementManager = &advertisementManager;
    _quickAdsService = quickAdsService;
    _pauseManager = &pauseManager;
}

void QuickAdModalWindowBase::Awake() {
    // The designed opacity is read before AnimateIn sets the alpha to zero, since it is the value
    // the fade-in returns to. Without a background it stays 1.
    if (engine::Image* background = _modalBackground.Get()) _modalBgOpacity = background->GetColor().a;
    for (const engine::Ref<engine::Button>& button : _closeButtons)
        if (engine::Button* live = button.Get())
            live->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    if (ButtonWithStates* action = _actionButton.Get())
        action->AddListener([this] { OnAction(); }).AddTo(DestroyCancellationToken());
}

void QuickAdModalWindowBase::Opened() {
    // Re-arms Close; a window shown again without this would ignore its close buttons.
    _closed = false;
    if (_openPub) _openPub->Publish(QuickAdModalOpenedEvent{});
    if (_pauseManager) _pauseManager->Pause(true);
    if (ButtonWithStates* action = _actionButton.Get())
        action->ChangeState(ButtonWithStates::ButtonState::EnabledAd);
}

void QuickAdModalWindowBase::Close() {
    // A tap during the out-animation must neither grant nor announce a second time.
    if (_closed) return;
    // Set before anything is published, so a listener that calls Close again returns at once.
    _closed = true;
    // Read once, so the announced result and the branch below agree even if a listener or the
    // grant changes the pending state.
    const bool claimed = RewardPending();
    // Listeners hear of the closing before the reward is granted and while the battle is still
    // paused.
    if (_closePub) _closePub->Publish(QuickAdModalClosedEvent{claimed, _data});
    if (claimed) {
        Grant();
    } else {
        Track("closed");
    }
    // Only starts the animation; the battle resumes right away while the window shrinks for
    // another 0.3 s.
    AnimateOut();
    if (_pauseManager) _pauseManager->Pause(false);
}

void QuickAdModalWindowBase::Track(std::string_view action) {
    if (_analyticsUIExtensions && _data) _analyticsUIExtensions->TrackQuickAdAnalytics(*_data, action);
}

void QuickAdModalWindowBase::AnimateIn() {
    _animation.Kill();
    engine::Image* background = _modalBackground.Get();
    engine::RectTransform* popup = _modalPopup.Get();
    ButtonWithStates* action = _actionButton.Get();
    // Start values are applied before the sequence is built, so nothing appears at full size or
    // opacity before its delayed tween begins.
    if (background) {
        engine::Color color = background->GetColor();
        color.a = 0;
        background->SetColor(color);
    }
    if (popup) popup->SetLocalScale(engine::Vector3(0.0f));
    if (action) action->GetTransform().SetLocalScale(engine::Vector3(0.0f));
    _animation = engine::Sequence::Create(this);
    if (background) _animation.Insert(0, engine::TweenFade(*background, _modalBgOpacity, 0.3f));
    if (popup) _animation.Insert(0.1f, engine::TweenScale(*popup, 1.0f, 0.2f));
    if (action) {
        engine::Transform& transform = action->GetTransform();
        // The button comes last with a small overshoot: it grows from 0 to 1.1 between 0.2 and 0.4
        // s, then settles at 1.0 by 0.5 s.
        _animation.Insert(0.2f, engine::TweenScale(transform, 1.1f, 0.2f))
            .Insert(0.4f, engine::TweenScale(transform, 1.0f, 0.1f));
    }
    // Real time: the battle is paused while the window is open.
    _animation.SetUnscaled().SetLink(GetObject());
}

void QuickAdModalWindowBase::AnimateOut() {
    _animation.Kill();
    _animation = engine::Sequence::Create(this);
    if (engine::Image* background = _modalBackground.Get())
        _animation.Insert(0, engine::TweenFade(*background, 0.0f, 0.3f));
    if (engine::RectTransform* popup = _modalPopup.Get())
        _animation.Insert(0, engine::TweenScale(*popup, 0.0f, 0.3f));
    // Placed at the end of both 0.3 s tweens, and added even when background and popup are
    // missing, so the window is still deactivated.
    _animation.InsertCallback(0.3f, [this] { GetObject().SetActive(false); })
        .SetUnscaled()
        .SetLink(GetObject());
}

void QuickAdModalWindowBase::OnDestroy() {
    _animation.Kill();
}

}  // namespace game
