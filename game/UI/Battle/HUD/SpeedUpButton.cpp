/*
 * Lets the player step through the battle speeds and applies the chosen one to the engine's time
 * scale. SetPossibleSpeed builds a sorted list, an index points into it, and SetSpeed pushes the
 * speed at that index to the pause manager or the engine and to the label. The list has to be
 * built before an index is set, because SetCurrentSpeedIndex checks against its length. A press
 * also sends an analytics event with the speed now in force.
 */
#include "game/UI/Battle/HUD/SpeedUpButton.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Data/Idle/WaveLocksHUDConfig.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ICoreTimeSpeedProvider.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "game/Utils/EnumExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

// The pointers are kept without ownership, so the objects behind them must outlive the button's
// use of them.
void SpeedUpButton::Inject(IAnalyticsProvider& analytics,
                           std::vector<ICoreTimeSpeedProvider*> speedMaxModifiers,
                           WaveLocksHUDConfig& locksConfig, ILocksResolver& locksResolver,
                           PauseManager& pauseManager, engine::Preferences* preferences,
                           IdleLevelDataHolder& levelData, BattleRunData& battleRunData) {
    _analytics = &analytics;
    _speedMaxModifiers = std::move(speedMaxModifiers);
    _locksConfig = &locksConfig;
    _locksResolver = &locksResolver;
    _pauseManager = &pauseManager;
    _preferences = preferences;
    _levelData = &levelData;
    _battleRunData = &battleRunData;
}

void SpeedUpButton::Start() {
    // A config without a lock counts as unlocked. A locked button hides before it is wired to
    // presses and leaves the time scale alone.
    if (_locksConfig && _locksConfig->LockSpeedupPanel && _locksResolver &&
        !_locksResolver->IsUnlocked(_locksConfig->LockSpeedupPanel.get())) {
        GetObject().SetActive(false);
        return;
    }
    if (engine::Button* button = _speedUpButton.Get())
        button->OnClick().AddListener([this] { ToggleTimeScale(); }).AddTo(DestroyCancellationToken());
    SetPossibleSpeed();
    SetInitialSpeed();
}

// With sources at 2 and 3 and an own speed of 2, the list grows as 2, 3, 1, skips the repeated 2
// and is sorted to 1, 2, 3. Repeats are found by exact comparison. The index is left alone, so
// after a rebuild it may point at another speed.
void SpeedUpButton::SetPossibleSpeed() {
    _possibleSpeed.clear();
    auto add = [this](float speed) {
        if (std::find(_possibleSpeed.begin(), _possibleSpeed.end(), speed) == _possibleSpeed.end())
            _possibleSpeed.push_back(speed);
    };
    for (const ICoreTimeSpeedProvider* provider : _speedMaxModifiers) {
        // Null sources are skipped.
        if (provider) add(provider->Speed());
    }
    add(1.0f);
    add(_increasedSpeed);
    std::sort(_possibleSpeed.begin(), _possibleSpeed.end());
}

// Picks up the speed the game already runs at: with 1, 2, 3 and a time scale of 2 the index
// becomes 1. A scale that is not exactly in the list, such as 0, starts at index 0.
void SpeedUpButton::SetInitialSpeed() {
    const auto scale = static_cast<float>(engine::Time::TimeScale());
    const auto found = std::find(_possibleSpeed.begin(), _possibleSpeed.end(), scale);
    SetCurrentSpeedIndex(
        found == _possibleSpeed.end() ? 0 : static_cast<std::int32_t>(found - _possibleSpeed.begin()));
    SetSpeed();
}

void SpeedUpButton::SetSpeed() {
    const float speed = CurrentSpeed();
    // The pause manager is asked first. If it takes the speed, the engine's scale is not touched,
    // so the press does not set a paused game running.
    if (!_pauseManager || !_pauseManager->TryChangeTimeScaleDuringPause(speed))
        engine::Time::SetTimeScale(speed);
    if (engine::Text* text = _speedText.Get()) text->SetText(StringFormat::Format("{0}X", {speed}));
}

void SpeedUpButton::ToggleTimeScale() {
    // Stepping past the end wraps: with three speeds, index 2 becomes 3, which is stored as 0.
    SetCurrentSpeedIndex(_currentSpeedIndex + 1);
    SetSpeed();
    // The speed has changed by now, so a missing analytics provider costs the event alone.
    if (!_analytics) return;
    AnalyticsParameters parameters;
    parameters.Add("BattleNumber", _preferences ? Level::BattleNumber(*_preferences) : 0);
    parameters.Add("Mode",
                   AnalyticsEnum{_levelData ? EnumExtensions::ToStringCached(_levelData->Mode) : "None"});
    // Wave numbers are reported from 1 up: a current wave of 0 is sent as 1, as is a missing
    // battle record.
    parameters.Add("Wave", _battleRunData ? static_cast<std::int32_t>(std::max<std::uint32_t>(
                                                _battleRunData->CurrentWaveNumber(), 1))
                                          : 1);
    parameters.Add("Speed", CurrentSpeed());
    _analytics->TrackEvent("CoreSpeedChanged", parameters, AnalyticsNetworkType::DefaultNetworks);
}

void SpeedUpButton::Disable() {
    SetCurrentSpeedIndex(0);
    GetObject().SetActive(false);
}

// Sources may have changed while the button was hidden, so the list is rebuilt before the speed is
// applied. After Disable the index is 0, so the battle resumes at the lowest speed in the list.
void SpeedUpButton::Enable() {
    SetPossibleSpeed();
    SetSpeed();
    GetObject().SetActive(true);
}

float SpeedUpButton::CurrentSpeed() const {
    // Before the list is first built, the speed is normal.
    if (_possibleSpeed.empty()) return 1.0f;
    // A list that shrank under the index (a subscription ended) reads its first speed, never past it.
    const auto index = static_cast<std::size_t>(_currentSpeedIndex);
    return index < _possibleSpeed.size() ? _possibleSpeed[index] : _possibleSpeed.front();
}

void SpeedUpButton::SetCurrentSpeedIndex(std::int32_t index) {
    // The negative test comes first, because a negative index cast to an unsigned size would turn
    // into a huge number. With an empty list the result is 0 for whatever index is given.
    _currentSpeedIndex = index < 0 || static_cast<std::size_t>(index) >= _possibleSpeed.size() ? 0 : index;
}

}  // namespace game
