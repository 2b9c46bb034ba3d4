#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/SceneSystem.h"

namespace game {

class BundlesResourceProvider;
class DownloadableContentManager;
class SavesManager;
class SceneLoader;
class SceneLoaderScreen;
class UiWindowsManager;

// The entry point of "LoadingScene": releases what the last scene held, downloads the content that is
// due, saves, and loads the scene the scene loader remembered while the screen shows progress and
// phrases.
class LoadingSceneStarter final : public engine::IAsyncStartEntry {
public:
    using Dependencies = engine::TypeList<SceneLoader&, SceneLoaderScreen&, BundlesResourceProvider&,
                                          SavesManager&, DownloadableContentManager&, UiWindowsManager&,
                                          engine::AssetRegistry&, engine::SceneSystem&>;

    LoadingSceneStarter(SceneLoader& sceneLoader, SceneLoaderScreen& screen,
                        BundlesResourceProvider& bundlesResourceProvider, SavesManager& savesManager,
                        DownloadableContentManager& downloadableContentManager, UiWindowsManager& ui,
                        engine::AssetRegistry& assets, engine::SceneSystem& scenes);

    engine::Task<void> StartAsync(engine::CancellationToken token) override;

private:
    // Polls `step` once a frame, updating the phrase meanwhile; rethrows what the step ended with.
    template <class T>
    engine::Task<void> WaitForTaskAndUpdateLoader(engine::Task<T> step, engine::CancellationToken token);
    // While the due bundles download: the poor-connection window whenever the content server does not
    // answer, until `token` ends.
    engine::Task<void> CheckForConnection(engine::CancellationToken token);
    // Shows the poor-connection window and waits until the player closes it (retry).
    engine::Task<void> WaitForPoorConnectionWindow(engine::CancellationToken token);
    // A failed download shows the poor-connection window; its retry repeats the download.
    engine::Task<void> DownloadTargetBundle(const std::string& target, engine::CancellationToken token);
    engine::Task<void> Save(engine::CancellationToken token);
    engine::Task<void> LoadTarget(const std::string& target, engine::CancellationToken token);

    SceneLoader& _sceneLoader;
    SceneLoaderScreen& _screen;
    BundlesResourceProvider& _bundlesResourceProvider;
    SavesManager& _savesManager;
    DownloadableContentManager& _downloadableContentManager;
    UiWindowsManager& _ui;
    engine::AssetRegistry& _assets;
    engine::SceneSystem& _scenes;
};

}  // namespace game
