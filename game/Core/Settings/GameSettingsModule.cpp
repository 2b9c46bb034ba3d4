/*
 * Holds the player's settings in State and pushes each change on to the mixer, haptics, frame rate
 * or localization. Data enters from the preferences in the constructor, is applied by Initialize
 * and then PostStart, and changes later through the setters. Setters called with the analytics
 * flag report and store at once; without it the change stays in memory until a later save or
 * Dispose. Volumes are left to PostStart, after Initialize has handled vibration, frame rate and
 * language.
 */
#include "game/Core/Settings/GameSettingsModule.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/Settings/GameSettingsStateBuilder.h"
#include "game/Utils/HapticWrapper.h"

namespace game {

// State is declared before the reference members and so is initialised first; its initialiser must
// use the constructor's parameters, because _prefs and _device are not bound yet. The default
// state is built on every start, even when stored settings exist, since it is passed as an
// argument to Read.
GameSettingsModule::GameSettingsModule(IPreferencesProvider& prefs, AudioConfig& audioConfig,
                                       IAnalyticsProvider& analytics,
                                       ILocalizationManager& localizationManager,
                                       AvailableLanguagesConfig& availableLanguagesConfig,
                                       engine::Device& device, engine::Application& application,
                                       HapticWrapper& haptics)
    : State(prefs.Read(GameSettingsPrefsKey, GameSettingsStateBuilder::MakeDefaultState(
                                                 availableLanguagesConfig, device.Language()))),
      _audioConfig(audioConfig),
      _analytics(analytics),
      _localizationManager(localizationManager),
      _prefs(prefs),
      _device(device),
      _application(application),
      _haptics(haptics) {}

bool GameSettingsModule::IsHighEndDevice() const {
    return IsHighEndDevice(_device.SystemMemorySize());
}

void GameSettingsModule::SetIsSoundOn(bool value, bool sendAnalytics) {
    State.IsSoundOn = value;
    ApplyVolume(SoundMixerParameter, value);
    ReportFlag(sendAnalytics, "IsSoundOn", "sound", value);
}

// For example, SetIsMusicOn(false, true) sets the music channel to -80 dB, sends "GameSettings"
// with IsMusicOn = 0, stores State, then sends "change_settings" with music = "off".
void GameSettingsModule::SetIsMusicOn(bool value, bool sendAnalytics) {
    State.IsMusicOn = value;
    ApplyVolume(MusicMixerParameter, value);
    ReportFlag(sendAnalytics, "IsMusicOn", "music", value);
}

void GameSettingsModule::SetIsVibrationOn(bool value, bool sendAnalytics) {
    State.IsVibrationOn = value;
    _haptics.hapticsEnabled = value;
    ReportFlag(sendAnalytics, "IsVibrationOn", "vibration", value);
}

// Only State changes here; no engine call is made, so code that depends on the graphics level has
// to read it from this module.
void GameSettingsModule::SetIsHighGraphics(bool value, bool sendAnalytics) {
    State.IsHighGraphics = value;
    ReportFlag(sendAnalytics, "IsHighGraphics", "high_graphics", value);
}

void GameSettingsModule::SetIs60Fps(bool value, bool sendAnalytics) {
    State.Is60Fps = value;
    ApplyFrameRate(value);
    ReportFlag(sendAnalytics, "Is60Fps", "fps", value);
}

void GameSettingsModule::SetIsCamRotationOn(bool value, bool sendAnalytics) {
    State.IsCamRotationOn = value;
    ReportFlag(sendAnalytics, "IsCamRotationOn", "cameraRotation", value);
}

void GameSettingsModule::SetLanguage(LanguageType value, bool sendAnalytics) {
    // The old value is kept because State changes before the localization manager is asked; a
    // failed change is rolled back and rethrown, so nothing is reported or stored for it.
    const LanguageType previous = State.Language;
    State.Language = value;
    try {
        _localizationManager.ChangeLanguage(value);
    } catch (const std::exception&) {
        // Keeps the settings on a language that works; the caller sees why the change failed.
        State.Language = previous;
        throw;
    }
    SaveAndSendAnalytics(sendAnalytics, "Language", static_cast<std::int32_t>(value));
    TrackFirebaseSettingChanged("language", engine::EnumToString(value), sendAnalytics);
}

void GameSettingsModule::SaveSettings() {
    _prefs.Write(GameSettingsPrefsKey, State);
}

void GameSettingsModule::Initialize() {
    _haptics.hapticsEnabled = State.IsVibrationOn;
    ApplyFrameRate(State.Is60Fps);
    ApplyLanguageWithFallback();
}

void GameSettingsModule::PostStart() {
    ApplyVolume(SoundMixerParameter, State.IsSoundOn);
    ApplyVolume(MusicMixerParameter, State.IsMusicOn);
}

engine::Task<void> GameSettingsModule::StartAsync(engine::CancellationToken) {
    PostStart();
    co_return;
}

// Catches changes made without the analytics flag, which no setter has stored, and a language
// replaced by the fallback at start.
void GameSettingsModule::Dispose() {
    SaveSettings();
}

void GameSettingsModule::ApplyVolume(std::string_view parameter, bool on) {
    _audioConfig.AudioMixer().SetFloat(parameter, on ? AudioMixerVolumeBorder : AudioMixerZeroVolume);
}

void GameSettingsModule::ApplyFrameRate(bool is60Fps) {
    _application.SetTargetFrameRate(is60Fps ? 60 : 30);
}

// Falls back in two stages: a language without a table is replaced before the first attempt, and
// one that has a table but fails to load is replaced afterwards. The replacement goes into State,
// so the next save stores English over the earlier choice.
void GameSettingsModule::ApplyLanguageWithFallback() {
    if (!_localizationManager.HasLanguage(State.Language)) {
        engine::Log::Warning("The stored language " + engine::EnumToString(State.Language) +
                             " has no table; using en");
        State.Language = LanguageType::en;
    }
    try {
        _localizationManager.ChangeLanguage(State.Language);
    } catch (const engine::Exception& e) {
        // English is the last resort: when it fails there is nothing left to try, so the error
        // reaches the caller of Initialize.
        if (State.Language == LanguageType::en) throw;
        // A language whose table is gone (a later build dropped it, a bundle is missing) must not stop
        // the game at start: English always ships.
        engine::Log::Warning("Cannot apply the stored language " + engine::EnumToString(State.Language) +
                             " (" + e.what() + "); using en");
        State.Language = LanguageType::en;
        _localizationManager.ChangeLanguage(LanguageType::en);
    }
}

void GameSettingsModule::SaveAndSendAnalytics(bool sendAnalytics, std::string_view settingName,
                                              std::int32_t value) {
    // The flag guards the save as well as the event, so a silent change leaves the preferences
    // untouched.
    if (!sendAnalytics) return;
    AnalyticsParameters parameters{{"SettingName", std::string(settingName)}, {"SettingValue", value}};
    _analytics.TrackEvent("GameSettings", parameters, AnalyticsNetworkType::DefaultNetworks);
    SaveSettings();
}

void GameSettingsModule::TrackFirebaseSettingChanged(std::string_view name, std::string_view value,
                                                     bool sendAnalytics) {
    if (!sendAnalytics) return;
    AnalyticsParameters parameters{{"setting", std::string(name)}, {"updated_to", std::string(value)}};
    _analytics.TrackEvent("change_settings", parameters, AnalyticsNetworkType::Firebase);
}

void GameSettingsModule::ReportFlag(bool sendAnalytics, std::string_view settingName,
                                    std::string_view shortName, bool value) {
    SaveAndSendAnalytics(sendAnalytics, settingName, value ? 1 : 0);
    TrackFirebaseSettingChanged(shortName, value ? "on" : "off", sendAnalytics);
}

}  // namespace game
