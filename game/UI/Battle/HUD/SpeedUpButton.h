#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
class Preferences;
}

namespace game {

class BattleRunData;
class IAnalyticsProvider;
class ICoreTimeSpeedProvider;
class IdleLevelDataHolder;
class ILocksResolver;
class PauseManager;
class WaveLocksHUDConfig;

// Cycles the battle speed through normal speed, its own faster speed and the faster speeds the speed
// sources grant, ascending. A press during a pause sets the speed the pause ends with.
class SpeedUpButton : public engine::Component, public engine::Injectable<SpeedUpButton> {
public:
    static constexpr std::string_view TypeName = "SpeedUpButton";

    engine::Ref<engine::Button> _speedUpButton;
    engine::Ref<engine::Text> _speedText;
    float _increasedSpeed = 2;

    // Without preferences (a scene of tests) the events carry battle number 0.
    void Inject(IAnalyticsProvider& analytics, std::vector<ICoreTimeSpeedProvider*> speedMaxModifiers,
                WaveLocksHUDConfig& locksConfig, ILocksResolver& locksResolver, PauseManager& pauseManager,
                engine::Preferences* preferences, IdleLevelDataHolder& levelData,
                BattleRunData& battleRunData);

    void Start() override;
    // The sources' speeds, 1 and the button's own, without repeats, ascending.
    void SetPossibleSpeed();
    virtual void SetInitialSpeed();
    void SetSpeed();
    // The press: the next speed, after the last the first; reported as "CoreSpeedChanged".
    void ToggleTimeScale();
    // Index 0 and hidden; the time scale is the caller's.
    void Disable();
    void Enable();

    // The current speed; the first one while the index lies beyond a list that shrank.
    float CurrentSpeed() const;
    std::int32_t CurrentSpeedIndex() const { return _currentSpeedIndex; }
    // An index at or beyond the list's length is stored as 0.
    void SetCurrentSpeedIndex(std::int32_t index);
    const std::vector<float>& PossibleSpeed() const { return _possibleSpeed; }

    template <class V>
    void Visit(V& v) {
        v("_speedUpButton", _speedUpButton);
        v("_speedText", _speedText);
        v("_increasedSpeed", _increasedSpeed);
    }

protected:
    PauseManager* _pauseManager = nullptr;

private:
    IAnalyticsProvider* _analytics = nullptr;
    std::vector<ICoreTimeSpeedProvider*> _speedMaxModifiers;
    WaveLocksHUDConfig* _locksConfig = nullptr;
    ILocksResolver* _locksResolver = nullptr;
    engine::Preferences* _preferences = nullptr;
    IdleLevelDataHolder* _levelData = nullptr;
    BattleRunData* _battleRunData = nullptr;
    std::vector<float> _possibleSpeed;
    std::int32_t _currentSpeedIndex = 0;
};

}  // namespace game
