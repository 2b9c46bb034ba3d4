#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/IDisposable.h"
#include "engine/di/Injectable.h"
#include "engine/math/Color.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/Battle/Units/PlayerEvents.h"
#include "game/UI/Framework/Animation/AnimateSlide.h"
#include "game/Utils/Event.h"

namespace game {

class WaveProgressCompletion;

// The countdown of a wave that must be cleared in time, on game time: it slides in with the wave and out
// when the wave is cleared, the time is up, the player starts dying or a wave without a limit begins.
class WaveTimer : public engine::Component, public engine::IDisposable, public engine::Injectable<WaveTimer> {
public:
    static constexpr std::string_view TypeName = "WaveTimer";
    // The end colour marks the last seconds.
    static constexpr float EndColorSeconds = 5.0f;

    engine::Ref<engine::Text> _timer;
    engine::Color _timeEndColor{1, 0, 0, 1};
    engine::Ref<AnimateSlide> _animateSlide;

    void Inject(WaveProgressCompletion& waveProgressCompletion,
                engine::ISubscriber<PlayerStartDeathEvent>& playerStartDeath);

    void ShowOrHideTimer();
    engine::Task<void> StartTimer(float value);
    void TryHideTimer();
    void UpdateTimerValue(float timeInSeconds);
    bool TimerActive() const { return _timerActive; }

    void Dispose() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_timer", _timer);
        v("_timeEndColor", _timeEndColor);
        v("_animateSlide", _animateSlide);
    }

private:
    // Ends the running countdown, if any, leaving a source that no countdown holds.
    void StopCountdown();
    // Marks the timer inactive and slides it out.
    void Hide();

    WaveProgressCompletion* _waveProgressCompletion = nullptr;
    std::optional<engine::Subscription> _deathSubscription;
    std::optional<Event<>::Subscription> _waveStatusSubscription;
    std::optional<engine::CancellationTokenSource> _cancellationTokenSource;
    bool _timerActive = false;
    // The last text written to `_timer`.
    std::string _shown;
};

}  // namespace game
