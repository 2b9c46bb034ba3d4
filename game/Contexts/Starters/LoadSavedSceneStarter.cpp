#include "game/Contexts/Starters/LoadSavedSceneStarter.h"

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/Core/Analytics/Abstractions/IAnalyticsProvider.h"
#include "game/Core/Preferences/IPreferencesProvider.h"
#include "game/Core/Server/Data/ServerConfig.h"
#include "game/Levels/Loading/ILevelLoading.h"
#include "game/Levels/SceneLoader.h"
#include "game/Settings/GameSettingsModule.h"
#include "game/UI/SceneLoading/LoaderAnimationConfig.h"
#include "game/UI/SceneLoading/SceneLoaderScreen.h"
#include "game/Utils/Monitoring/LogManager.h"

namespace game {

LoadSavedSceneStarter::LoadSavedSceneStarter(engine::Container& resolver,
                                             IAnalyticsProvider& analyticsProvider,
                                             ServerConfig& serverConfig, SceneLoaderScreen& screen,
                                             LoaderAnimationConfig& animationConfig,
                                             IPreferencesProvider& preferences, engine::Device& device,
                                             SceneLoader& sceneLoader)
    : _resolver(resolver),
      _analyticsProvider(analyticsProvider),
      _serverConfig(serverConfig),
      _screen(screen),
      _animationConfig(animationConfig),
      _preferences(preferences),
      _device(device),
      _sceneLoader(sceneLoader) {}

engine::Task<void> LoadSavedSceneStarter::StartAsync(engine::CancellationToken token) {
    _screen.LoadingAnimation(_animationConfig, token).Forget();
    if (_serverConfig.UseServer()) {
        // The sign-in path is not part of this build: say so rather than hang on the screen.
        engine::Log::Error("The start with the game server is not available in this build");
        co_return;
    }
    co_await ContinueLoadingAsync(token);
}

engine::Task<void> LoadSavedSceneStarter::ContinueLoadingAsync(engine::CancellationToken token) {
    // A ban learned once holds offline too.
    if (_preferences.Read<bool>(IsBannedPreferencesKey, false)) {
        engine::Log::Error("The account is banned");
        co_return;
    }
    co_await engine::NextFrame(token);
    _analyticsProvider.TrackEvent(
        "StartGame",
        AnalyticsParameters{{"RAM", _device.SystemMemorySize()},
                            {"Quality", GameSettingsModule::IsHighEndDevice(_device.SystemMemorySize())}},
        AnalyticsNetworkType::Tenjin);
    if (!engine::Application::IsEditor()) LogManager::UpdateByParams();
    engine::Log::Info("Start: hand over to the meta scene");
    // The level loading of the meta game, once it is registered; until then the meta scene directly.
    if (ILevelLoading* levelLoading = _resolver.TryResolve<ILevelLoading>()) {
        levelLoading->LoadMeta();
    } else {
        _sceneLoader.LoadIdle();
    }
}

}  // namespace game
