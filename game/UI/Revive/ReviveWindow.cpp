/*
 * Runs one revive offer from countdown to answer. WaitForRevive resets the state, starts the
 * countdown beside itself and awaits `_utcs`. The ad, the close button, an auto request and the
 * end of the countdown all lead to Finish, which accepts the first answer, stops the countdown
 * and, once the window has disappeared, completes `_utcs` and destroys the window.
 */
#include "game/UI/Revive/ReviveWindow.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "game/Services/Advertisement/AdvertisementManager.h"
#include "game/Services/Notifications/PauseListener.h"

namespace game {

void ReviveWindow::Inject(engine::Container& adsResolver, PauseListener* pauseListener,
                          engine::IPublisher<UseReviveEvent>& revivePub,
                          engine::ISubscriber<UseReviveEvent>& reviveSub) {
    _ads.Bind(adsResolver, "No rewarded ads in this scene: ");
    _pauseListener = pauseListener;
    _revivePub = &revivePub;
    _reviveSub = &reviveSub;
}

AdvertisementManager* ReviveWindow::Ads() {
    return _ads.Get();
}

// The listeners capture `this`, so each is tied to the destroy token and ends with the window.
void ReviveWindow::Start() {
    const engine::CancellationToken life = DestroyCancellationToken();
    if (engine::Button* button = reviveForAdButton.Get())
        button->OnClick().AddListener([this] { ShowAdForRevive(); }).AddTo(life);
    if (engine::Button* button = closeButton.Get())
        button->OnClick().AddListener([this] { Cancel(); }).AddTo(life);
    // The filter lets only automatic requests through. Finish publishes with IsAuto false, so the
    // window does not react to its own message.
    if (_reviveSub)
        _reviveSub
            ->Subscribe([this](const UseReviveEvent&) { Finish(true); },
                        [](const UseReviveEvent& e) { return e.IsAuto; })
            .AddTo(life);
}

void ReviveWindow::OnDestroy() {
    Dispose();
}

engine::Task<bool> ReviveWindow::WaitForRevive(float countdownTime, engine::CancellationToken token) {
    engine::Log::Info("Begin revive");
    _finished = false;
    _countdownIsPaused = false;
    // Must exist before the countdown starts: a countdownTime of 0 skips the loop and goes
    // straight to Finish.
    _utcs.emplace();
    Dispose();
    // Linked, so that either the caller's token or the window's destruction stops the countdown.
    _timerCancellationSource = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({token, DestroyCancellationToken()}));
    StartReviveCountdown(countdownTime, _timerCancellationSource->Token()).Forget();
    engine::Task<bool> answer = _utcs->Task(token);
    try {
        co_return co_await std::move(answer);
    } catch (const engine::OperationCanceledException&) {
        // The caller gave up, or the window went with its scene before answering: no revive.
        co_return false;
    }
}

void ReviveWindow::ShowAdForRevive() {
    if (_finished) return;
    WatchAd().Forget();
}

void ReviveWindow::Cancel() {
    Finish(false);
}

// Ends the countdown but gives no answer. A second call finds the pointer empty and does nothing.
void ReviveWindow::Dispose() {
    // The countdown awaits frames on this source's token: it must end before the window does.
    if (_timerCancellationSource) {
        _timerCancellationSource->Cancel();
        _timerCancellationSource.reset();
    }
}

engine::Task<void> ReviveWindow::StartReviveCountdown(float countdownTime, engine::CancellationToken token) {
    _timeLeft = countdownTime;
    ShowTime(countdownTime);
    while (!token.IsCancellationRequested() && _timeLeft > 0) {
        const bool outOfFocus = _pauseListener && _pauseListener->IsApplicationOutOfFocus();
        if (!_countdownIsPaused && !outOfFocus) {
            _timeLeft -= static_cast<float>(engine::Time::UnscaledDeltaTime());
            ShowTime(countdownTime);
        }
        // Cancellation comes back as false instead of an exception, so a stopped countdown ends
        // quietly and does not decline the offer.
        const bool next = co_await engine::NextFrame(token).SuppressCancellationThrow();
        if (!next) co_return;
    }
    if (!token.IsCancellationRequested()) Finish(false);
}

// The label rounds up by truncating and adding one: with 4.3 s left of 5 it reads 5 and the fill
// is 0.86.
void ReviveWindow::ShowTime(float countdownTime) {
    if (engine::Text* text = timerText.Get())
        text->SetText(std::to_string(static_cast<int>(std::trunc(_timeLeft)) + 1));
    if (engine::Image* fill = countdownFill.Get())
        fill->SetFillAmount(countdownTime > 0 ? _timeLeft / countdownTime : 0.0f);
}

engine::Task<void> ReviveWindow::WatchAd() {
    AdvertisementManager* ads = Ads();
    if (!ads) co_return;
    engine::Ref<ReviveWindow> self(this);
    _countdownIsPaused = true;
    const bool watched = co_await ads->ShowAD(std::string(Placement), false);
    // The window can be destroyed while the ad plays, so the reference is checked before any
    // member is touched.
    if (!self) co_return;
    _countdownIsPaused = false;
    // An ad not watched to the end gives no answer; the countdown resumes from where it was held.
    if (!watched) co_return;
    engine::Log::Info("Finished watching ad");
    Finish(true);
}

void ReviveWindow::Finish(bool revive) {
    // One answer only: a later close tap or auto request (during the disappear animation) publishes
    // nothing, starts no second animation and destroys nothing twice.
    if (_finished) return;
    _finished = true;
    // Subscribers hear of the revive at once, whereas the caller of WaitForRevive resumes only
    // after the disappear animation.
    if (revive && _revivePub) _revivePub->Publish(UseReviveEvent{false});
    if (_timerCancellationSource) _timerCancellationSource->Cancel();
    engine::Log::Info("Closing ReviveWindow");
    engine::Ref<ReviveWindow> self(this);
    auto done = [self, revive] {
        ReviveWindow* window = self.Get();
        if (!window) return;
        // The result goes out before Destroy because `_utcs` belongs to the window. TrySetResult
        // also allows for a wait that has already ended.
        if (window->_utcs) window->_utcs->TrySetResult(revive);
        engine::Destroy(window->GetObject());
    };
    if (AnimateAppear* animation = appear.Get())
        animation->Disappear(done).Forget();
    else
        done();
}

}  // namespace game
