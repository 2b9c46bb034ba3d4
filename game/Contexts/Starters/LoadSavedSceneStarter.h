#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Container.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "game/Core/VantorServerShared/Services/AccountInfoResult.h"

namespace game {

class IAnalyticsProvider;
class IConnectionSourceProvider;
class IIdProvider;
class ILocalizationManager;
class IPreferencesProvider;
class ITimeProvider;
class LoaderAnimationConfig;
class LocalSaveProvider;
class SceneLoader;
class SceneLoaderScreen;
class ServerConfig;
class ServerManager;
class StatesSerializer;
class UiWindowsManager;

// The entry point of "StartScene": consent on a first launch, the loader steps, and with the game
// server the connection, sign-in, server time, account and ban check and the reconciliation of the
// saves; then the after-sign-in start, "StartGame" and the hand-over to the meta scene.
class LoadSavedSceneStarter final : public engine::IAsyncStartEntry {
public:
    using Dependencies =
        engine::TypeList<engine::Container&, UiWindowsManager&, IAnalyticsProvider&, ServerManager&,
                         IIdProvider&, IConnectionSourceProvider&, LocalSaveProvider&, ServerConfig&,
                         StatesSerializer&, ILocalizationManager&, SceneLoaderScreen&, LoaderAnimationConfig&,
                         ITimeProvider&, IPreferencesProvider&, engine::Preferences&, engine::Device&,
                         SceneLoader&>;

    static constexpr std::string_view PlayerAcceptPrivacyPolicyPrefsKey = "PrivacyPolicyAccept";
    static constexpr std::string_view NoSocialServicesChosen = "NoSocialServicesChosen";
    static constexpr std::string_view IsBannedPreferencesKey = "IsBannedKey";
    static constexpr std::string_view BrokenSaveLocalizationKey = "SavesConflictWindow_UseThisSave";
    static constexpr std::string_view StateCreatedBeforeAuth =
        "State created before auth, dont use IStartable -> IAfterAuthStartable, ITickable over "
        "tickableWrapper";

    LoadSavedSceneStarter(engine::Container& resolver, UiWindowsManager& ui,
                          IAnalyticsProvider& analyticsProvider, ServerManager& serverManager,
                          IIdProvider& idProvider, IConnectionSourceProvider& connectionSourceProvider,
                          LocalSaveProvider& localSaveProvider, ServerConfig& serverConfig,
                          StatesSerializer& statesSerializer, ILocalizationManager& localizationManager,
                          SceneLoaderScreen& screen, LoaderAnimationConfig& animationConfig,
                          ITimeProvider& timeProvider, IPreferencesProvider& preferences,
                          engine::Preferences& enginePreferences, engine::Device& device,
                          SceneLoader& sceneLoader);

    engine::Task<void> StartAsync(engine::CancellationToken token) override;

    // The analytics form of an error message: whole up to 15 characters (code points of its UTF-8),
    // else its first 14.
    static std::string ShortenedMessage(std::string_view message);
    // A short, stable stand-in for a player id in the log: the id may be the device identifier.
    static std::string IdForLog(std::string_view id);

    // The parts of the start, in their order; public so that tests drive them one by one.
    engine::Task<void> WaitForLicenseAgreementAccept(engine::CancellationToken token);
    engine::Task<bool> TryEstablishConnection(engine::CancellationToken token);
    engine::Task<void> TryAuth();
    void TryAuthWithoutSocialClient(bool auth);
    engine::Task<void> OnAuthSuccessful(engine::CancellationToken token);
    engine::Task<void> ContinueLoadingAsync(engine::CancellationToken token);

private:
    // One attempt of OnAuthSuccessful: whether loading goes on from here (false: a window took over).
    engine::Task<bool> AuthAttempt(engine::CancellationToken token);
    // Whether the local saves counter is below the server's; an unreadable counter is set aside and
    // counts as absent.
    bool LocalCounterBehind(const AccountInfoResult& userInfo);
    void Ban();

    engine::Container& _resolver;
    UiWindowsManager& _ui;
    IAnalyticsProvider& _analyticsProvider;
    ServerManager& _serverManager;
    IIdProvider& _idProvider;
    IConnectionSourceProvider& _connectionSourceProvider;
    LocalSaveProvider& _localSaveProvider;
    ServerConfig& _serverConfig;
    StatesSerializer& _statesSerializer;
    ILocalizationManager& _localizationManager;
    SceneLoaderScreen& _screen;
    LoaderAnimationConfig& _animationConfig;
    ITimeProvider& _timeProvider;
    IPreferencesProvider& _preferences;
    engine::Preferences& _enginePreferences;
    engine::Device& _device;
    SceneLoader& _sceneLoader;
};

}  // namespace game
