#pragma once

#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Container.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/platform/Device.h"

namespace game {

class IAnalyticsProvider;
class IPreferencesProvider;
class LoaderAnimationConfig;
class SceneLoader;
class SceneLoaderScreen;
class ServerConfig;

// The entry point of "StartScene": plays the loader steps and hands over to the meta scene. This build
// takes the path of a game without its server: the stored ban flag stops the start, otherwise the
// start is reported ("StartGame") and the scene loader takes the player on.
class LoadSavedSceneStarter final : public engine::IAsyncStartEntry {
public:
    using Dependencies =
        engine::TypeList<engine::Container&, IAnalyticsProvider&, ServerConfig&, SceneLoaderScreen&,
                         LoaderAnimationConfig&, IPreferencesProvider&, engine::Device&, SceneLoader&>;

    static constexpr std::string_view IsBannedPreferencesKey = "IsBannedKey";

    LoadSavedSceneStarter(engine::Container& resolver, IAnalyticsProvider& analyticsProvider,
                          ServerConfig& serverConfig, SceneLoaderScreen& screen,
                          LoaderAnimationConfig& animationConfig, IPreferencesProvider& preferences,
                          engine::Device& device, SceneLoader& sceneLoader);

    engine::Task<void> StartAsync(engine::CancellationToken token) override;

private:
    engine::Task<void> ContinueLoadingAsync(engine::CancellationToken token);

    engine::Container& _resolver;
    IAnalyticsProvider& _analyticsProvider;
    ServerConfig& _serverConfig;
    SceneLoaderScreen& _screen;
    LoaderAnimationConfig& _animationConfig;
    IPreferencesProvider& _preferences;
    engine::Device& _device;
    SceneLoader& _sceneLoader;
};

}  // namespace game
