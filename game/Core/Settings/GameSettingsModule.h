#pragma once

#include <cstdint>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/IDisposable.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/AvailableLanguagesConfig.h"
#include "game/Core/App/Preferences/IPreferencesProvider.h"
#include "game/Core/Audio/AudioConfig.h"
#include "game/Core/Settings/GameSettingsState.h"

namespace engine {
class Application;
class Device;
}  // namespace engine

namespace game {

class HapticWrapper;

// The player's device settings: held in State, applied to the engine and the game's services, stored
// in the preferences under "GameSettings" and reported to analytics when the player changes them.
// A singleton of the root scope, registered as itself and its interfaces (entry points: Initialize,
// PostStart once every Start of the scope has run, Dispose). Main thread only.
class GameSettingsModule final : public engine::IInitializeEntry,
                                 public engine::IAsyncStartEntry,
                                 public engine::IDisposable {
public:
    static constexpr std::string_view GameSettingsPrefsKey = "GameSettings";
    static constexpr std::string_view SoundMixerParameter = "SoundVolume";
    static constexpr std::string_view MusicMixerParameter = "MusicVolume";
    // Decibels of an enabled and of a silenced channel.
    static constexpr float AudioMixerVolumeBorder = 0.0f;
    static constexpr float AudioMixerZeroVolume = -80.0f;

    using Dependencies =
        engine::TypeList<IPreferencesProvider&, AudioConfig&, IAnalyticsProvider&, ILocalizationManager&,
                         AvailableLanguagesConfig&, engine::Device&, engine::Application&, HapticWrapper&>;
    // Reads the stored settings, or builds the default for the device's language (which is not
    // stored); applies nothing yet.
    GameSettingsModule(IPreferencesProvider& prefs, AudioConfig& audioConfig, IAnalyticsProvider& analytics,
                       ILocalizationManager& localizationManager,
                       AvailableLanguagesConfig& availableLanguagesConfig, engine::Device& device,
                       engine::Application& application, HapticWrapper& haptics);

    GameSettingsState State;

    bool IsSoundOn() const { return State.IsSoundOn; }
    bool IsMusicOn() const { return State.IsMusicOn; }
    bool IsVibrationOn() const { return State.IsVibrationOn; }
    bool IsHighGraphics() const { return State.IsHighGraphics; }
    bool Is60Fps() const { return State.Is60Fps; }
    bool IsCamRotationOn() const { return State.IsCamRotationOn; }
    LanguageType Language() const { return State.Language; }

    // More than 4,199 MB of system memory (the device's).
    bool IsHighEndDevice() const;
    static bool IsHighEndDevice(int systemMemoryMb) { return systemMemoryMb > 4199; }

    // Each setter stores the value in State and applies it; with `sendAnalytics` (the settings
    // screens) it also reports the change and stores the settings.
    void SetIsSoundOn(bool value, bool sendAnalytics);
    void SetIsMusicOn(bool value, bool sendAnalytics);
    void SetIsVibrationOn(bool value, bool sendAnalytics);
    void SetIsHighGraphics(bool value, bool sendAnalytics);
    void SetIs60Fps(bool value, bool sendAnalytics);
    void SetIsCamRotationOn(bool value, bool sendAnalytics);
    // A language that cannot be applied (no table) leaves the settings unchanged; the error propagates.
    void SetLanguage(LanguageType value, bool sendAnalytics);

    void SaveSettings();

    // Applies vibration, graphics, frame rate, camera rotation and language, without reporting or
    // storing. A stored language that can no longer be applied falls back to English.
    void Initialize() override;
    // Applies sound, then music, without reporting or storing.
    void PostStart();
    // The container's post-start moment: asynchronous starts run once every Start of the scope has
    // run. Calls PostStart and completes at once.
    engine::Task<void> StartAsync(engine::CancellationToken token) override;
    // Stores the settings.
    void Dispose() override;

private:
    void ApplyVolume(std::string_view parameter, bool on);
    void ApplyFrameRate(bool is60Fps);
    void ApplyLanguageWithFallback();
    void SaveAndSendAnalytics(bool sendAnalytics, std::string_view settingName, std::int32_t value);
    void TrackFirebaseSettingChanged(std::string_view name, std::string_view value, bool sendAnalytics);
    void ReportFlag(bool sendAnalytics, std::string_view settingName, std::string_view shortName, bool value);

    AudioConfig& _audioConfig;
    IAnalyticsProvider& _analytics;
    ILocalizationManager& _localizationManager;
    IPreferencesProvider& _prefs;
    engine::Device& _device;
    engine::Application& _application;
    HapticWrapper& _haptics;
};

}  // namespace game
