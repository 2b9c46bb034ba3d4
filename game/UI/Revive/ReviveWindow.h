#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/Framework/Animation/AnimateAppear.h"
#include "game/UI/Revive/ReviveEvents.h"
#include "game/Utils/Installation/LazyService.h"

namespace engine {
class Container;
}

namespace game {

class AdvertisementManager;
class PauseListener;

// The revive offer shown when the player's health runs out: a rewarded ad revives, the close button or
// the end of the countdown declines. The countdown runs on unscaled time (the game is paused) and holds
// while an ad plays or the application is in the background. An auto play request (UseReviveEvent with
// IsAuto) counts as a watched ad. The window answers once and destroys itself after its disappear
// animation.
class ReviveWindow : public engine::Component,
                     public IUiWindow<ReviveWindow>,
                     public engine::Injectable<ReviveWindow> {
public:
    static constexpr std::string_view TypeName = "ReviveWindow";
    static constexpr std::string_view Placement = "Revive";

    engine::Ref<engine::Button> reviveForAdButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Image> countdownFill;
    engine::Ref<engine::Text> timerText;
    engine::Ref<AnimateAppear> appear;

    // The focus flag is optional: without the listener the countdown never holds for the background.
    // Without ads the ad button does nothing and the countdown goes on.
    void Inject(engine::Container& adsResolver, PauseListener* pauseListener,
                engine::IPublisher<UseReviveEvent>& revivePub,
                engine::ISubscriber<UseReviveEvent>& reviveSub);

    engine::Component& WindowComponent() override { return *this; }
    void Start() override;
    void OnDestroy() override;

    // True once a watched ad or an auto play request revives; false when declined, when the countdown
    // runs out, or when `token` ends (the countdown stops then and the window stays as it is).
    engine::Task<bool> WaitForRevive(float countdownTime, engine::CancellationToken token);
    void ShowAdForRevive();
    void Cancel();
    void Dispose();

    // Seconds of countdown left; what the fill and the label show.
    float TimeLeft() const { return _timeLeft; }
    bool IsFinishing() const { return _finished; }

    template <class V>
    void Visit(V& v) {
        v("reviveForAdButton", reviveForAdButton);
        v("closeButton", closeButton);
        v("countdownFill", countdownFill);
        v("timerText", timerText);
        v("appear", appear);
    }

private:
    // The scene's rewarded ads, asked for at the first use: a scene whose ads cannot be made leaves the
    // window usable, every ad refused (logged once).
    AdvertisementManager* Ads();
    engine::Task<void> StartReviveCountdown(float countdownTime, engine::CancellationToken token);
    engine::Task<void> WatchAd();
    void Finish(bool revive);
    void ShowTime(float countdownTime);

    LazyService<AdvertisementManager> _ads;
    PauseListener* _pauseListener = nullptr;
    engine::IPublisher<UseReviveEvent>* _revivePub = nullptr;
    engine::ISubscriber<UseReviveEvent>* _reviveSub = nullptr;
    std::optional<engine::TaskCompletionSource<bool>> _utcs;
    std::unique_ptr<engine::CancellationTokenSource> _timerCancellationSource;
    bool _countdownIsPaused = false;
    bool _finished = false;
    float _timeLeft = 0;
};

}  // namespace game
