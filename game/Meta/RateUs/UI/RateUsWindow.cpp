/*
 * Runs the rating prompt from opening to closing. OnShow wires the stars and the rate button,
 * starts the opening pulses and the countdown, and Update follows the pulses until SelectStar ends
 * them. A chosen star sets the rating that ProcessRate later reports, and the result decides
 * between closing at once and closing after the review flow. ShowLater is the other way out, and
 * both end in Close, which destroys the window's object. Inject has to come before a click is
 * handled, because ProcessRate and ShowLater use the injected pointers directly.
 */
#include "game/Meta/RateUs/UI/RateUsWindow.h"

#include <cmath>
#include <string>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/RunAnalytics/AnalyticsUIExtensions.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Meta/RateUs/AppRating.h"
#include "game/Meta/RateUs/RateUsConfig.h"
#include "game/Progress/RateUs/RateUsModule.h"

namespace game {

void RateUsWindow::Inject(RateUsModule& rateUsModule, AppRating& reviewManager,
                          const RateUsConfig& rateUsConfig, AnalyticsUIExtensions& analytics,
                          engine::FrameLoop& frameLoop) {
    _rateUsModuleCmd = &rateUsModule;
    _reviewManager = &reviewManager;
    _rateUsConfig = &rateUsConfig;
    _analytics = &analytics;
    _frameLoop = &frameLoop;
}

// The close buttons' listeners are added without clearing earlier ones, so a second pass would
// make one click run ShowLater twice; the flag prevents that.
void RateUsWindow::SetUpOnce() {
    if (_setUp) return;
    _setUp = true;
    for (engine::Ref<engine::Button>& ref : _closeButtons) {
        if (engine::Button* button = ref.Get())
            button->OnClick().AddListener([this] { ShowLater(); }).AddTo(DestroyCancellationToken());
    }
    SetCloseButtonsInteractable(false);
}

// Setup runs before OnClick is asked for, since a star without a button has no click event until
// then. Listeners are cleared before being added, so showing the window again does not stack them.
void RateUsWindow::OnShow() {
    // The window manager reports the opening ("WindowOpened") itself.
    SetUpOnce();
    if (_rateUsModuleCmd) _rateUsModuleCmd->RegisterShow();
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        RateUsStar* star = _stars[i].Get();
        if (!star) continue;
        const int index = static_cast<int>(i);
        star->Setup(_scale, _scaleDuration, _delayDuration, _startDelayDuration, _ease, index);
        if (engine::UiEvent<>* click = star->OnClick()) {
            click->RemoveAllListeners();
            click->AddListener([this, index] { SelectStar(index); }).AddTo(DestroyCancellationToken());
        }
    }
    if (engine::Button* rate = _rateBtn.Get()) {
        rate->OnClick().RemoveAllListeners();
        rate->OnClick().AddListener([this] { ProcessRate(); }).AddTo(DestroyCancellationToken());
    }
    _playingStartAnimation = !_stars.empty();
    _startAnimationTime = _frameLoop ? _frameLoop->Time().unscaledTime : 0;
    _currentStarAnim = _playingStartAnimation ? 0 : -1;
    // Resets the rating to 0, shows every star empty and disables the rate button, while the
    // pulses just started keep running.
    ChangeRate(-1);
    StartCountdown();
}

void RateUsWindow::Update() {
    if (!_playingStartAnimation || !_frameLoop) return;
    const auto last = static_cast<std::int32_t>(_stars.size()) - 1;
    // Without a stagger all pulses begin together, so the last star is current at once; leaving
    // here also avoids dividing by zero below.
    if (_startDelayDuration <= 0) {
        _currentStarAnim = last;
        return;
    }
    // The pulses are on real time, and so is their stagger.
    const double elapsed = _frameLoop->Time().unscaledTime - _startAnimationTime;
    // With a stagger of 0.2 and 0.5 seconds elapsed, 0.5 / 0.2 floors to 2, the third star. The
    // cap on the next line is compared as a double, so a long wait cannot overflow the integer
    // cast.
    const double begun = std::floor(elapsed / static_cast<double>(_startDelayDuration));
    _currentStarAnim = begun >= static_cast<double>(last) ? last : static_cast<std::int32_t>(begun);
}

void RateUsWindow::SelectStar(int index) {
    for (engine::Ref<RateUsStar>& ref : _stars) {
        if (RateUsStar* star = ref.Get()) star->StopAnimation();
    }
    _playingStartAnimation = false;
    _currentStarAnim = -1;
    ChangeRate(index);
}

// Index 2 gives rating 3 and fills stars 0 to 2. The cast to int matters for -1: compared as
// unsigned it would become a huge number and fill every star.
void RateUsWindow::ChangeRate(int index) {
    _rateValue = index + 1;
    for (std::size_t j = 0; j < _stars.size(); ++j) {
        if (RateUsStar* star = _stars[j].Get()) star->ChangeSprite(static_cast<int>(j) <= index);
    }
    if (engine::Button* rate = _rateBtn.Get()) rate->SetInteractable(index >= 0);
}

void RateUsWindow::ProcessRate() {
    // The rating is reported and marked as rated before the threshold check, so both outcomes
    // below record it.
    _rateUsModuleCmd->Rate(_rateValue);
    _analytics->TrackEvent("rateUsMarkResult", {{"mark", _rateValue}});
    _rateUsModuleCmd->SetRated();
    if (_rateValue < _rateUsConfig->MinStarsToStore) {
        engine::Log::Info("Not show in app review, cause " + std::to_string(_rateValue) + " < " +
                          std::to_string(_rateUsConfig->MinStarsToStore));
        Close();
        return;
    }
    engine::Log::Info("Try show in app review");
    // The window stays until the review flow has finished.
    engine::Ref<RateUsWindow> self(*this);
    _reviewManager
        ->RunReview([self] {
            // The window may be destroyed before the review ends; the Ref then gives null and
            // there is nothing left to close.
            if (RateUsWindow* window = self.Get()) window->Close();
        })
        .Forget();
}

void RateUsWindow::ShowLater() {
    _rateUsModuleCmd->ShowLater();
    _analytics->TrackEvent("rateUsLater", {});
    Close();
}

void RateUsWindow::Close() {
    if (_analytics) _analytics->TrackWindowClosed(AnalyticsName);
    engine::Destroy(GetObject());
}

void RateUsWindow::StartCountdown() {
    if (engine::SceneObject* back = _closeButtonSkipBack.Get()) back->SetActive(true);
    Countdown(DestroyCancellationToken()).Forget();
}

engine::Task<void> RateUsWindow::Countdown(engine::CancellationToken token) {
    double elapsed = 0;
    while (elapsed < _delayBeforeClose) {
        // The label rounds up to whole seconds: with a delay of 3 and 0.5 elapsed, floor(2.5) + 1
        // shows 3.
        if (engine::Text* skip = _skip.Get())
            skip->SetText(std::to_string(static_cast<int>(std::floor(_delayBeforeClose - elapsed)) + 1));
        const bool running =
            co_await engine::NextFrame(engine::FrameStage::EarlyUpdate, token).SuppressCancellationThrow();
        // Cancellation arrives here as false instead of an exception, and the coroutine leaves
        // without touching members of a destroyed window.
        if (!running) co_return;
        if (_frameLoop) elapsed += _frameLoop->Time().deltaTime;
    }
    if (engine::SceneObject* back = _closeButtonSkipBack.Get()) back->SetActive(false);
    SetCloseButtonsInteractable(true);
}

void RateUsWindow::SetCloseButtonsInteractable(bool value) {
    for (engine::Ref<engine::Button>& ref : _closeButtons) {
        if (engine::Button* button = ref.Get()) button->SetInteractable(value);
    }
}

}  // namespace game
