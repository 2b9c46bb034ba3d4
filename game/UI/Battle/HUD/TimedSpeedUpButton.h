#pragma once

#include <optional>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/UI/Battle/HUD/SpeedUpButton.h"
#include "game/Utils/Event.h"

namespace game {

class AdSpeedUpModule;
class ITimeProvider;

// The speed button while the ad speed-up runs: it stands in for the normal button at the highest speed,
// shows the time left, and hands back to the normal button when the time is up.
class TimedSpeedUpButton : public SpeedUpButton {
public:
    static constexpr std::string_view TypeName = "TimedSpeedUpButton";

    engine::Ref<engine::Text> _timer;
    engine::Ref<SpeedUpButton> _normalSpeedUpButton;

    void Inject(IAnalyticsProvider& analytics, std::vector<ICoreTimeSpeedProvider*> speedMaxModifiers,
                WaveLocksHUDConfig& locksConfig, ILocksResolver& locksResolver, PauseManager& pauseManager,
                engine::Preferences* preferences, IdleLevelDataHolder& levelData,
                BattleRunData& battleRunData, AdSpeedUpModule& adSpeedUpModule, ITimeProvider& timeProvider);
    void InjectFrom(engine::Container& resolver) override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The highest of the possible speeds.
    void SetInitialSpeed() override;
    void Activate(engine::DateTime until);

    template <class V>
    void Visit(V& v) {
        SpeedUpButton::Visit(v);
        v("_timer", _timer);
        v("_normalSpeedUpButton", _normalSpeedUpButton);
    }

private:
    void UpdateTimer();

    AdSpeedUpModule* _adSpeedUpModule = nullptr;
    ITimeProvider* _timeProvider = nullptr;
    engine::DateTime _activeUntil;
    std::optional<engine::TimeSpan> _remainingTime;
    std::optional<Event<engine::DateTime>::Subscription> _activated;
};

}  // namespace game
