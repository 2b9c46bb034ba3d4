#include "game/Contexts/Starters/LoadingSceneStarter.h"

#include <exception>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoadOperation.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/Levels/SceneLoader.h"
#include "game/Services/Bundles/BundlesResourceProvider.h"
#include "game/Services/Bundles/DownloadableContentManager.h"
#include "game/Services/Saves/SavesManager.h"
#include "game/UI/Framework/SceneLoading/SceneLoaderScreen.h"
#include "game/UI/SceneLoadingConnection/PoorInternetConnectionWindow.h"

namespace game {

LoadingSceneStarter::LoadingSceneStarter(SceneLoader& sceneLoader, SceneLoaderScreen& screen,
                                         BundlesResourceProvider& bundlesResourceProvider,
                                         SavesManager& savesManager,
                                         DownloadableContentManager& downloadableContentManager,
                                         UiWindowsManager& ui, engine::AssetRegistry& assets,
                                         engine::SceneSystem& scenes)
    : _sceneLoader(sceneLoader),
      _screen(screen),
      _bundlesResourceProvider(bundlesResourceProvider),
      _savesManager(savesManager),
      _downloadableContentManager(downloadableContentManager),
      _ui(ui),
      _assets(assets),
      _scenes(scenes) {}

template <class T>
engine::Task<void> LoadingSceneStarter::WaitForTaskAndUpdateLoader(engine::Task<T> step,
                                                                   engine::CancellationToken token) {
    while (!step.IsCompleted()) {
        _screen.UpdateLoadingPhrase();
        co_await engine::NextFrame(token);
    }
    // A cancelled step lets the flow go on (the scope's token ends it at the next wait).
    if (step.IsCanceled()) co_return;
    (void)step.GetResult();
}

engine::Task<void> LoadingSceneStarter::StartAsync(engine::CancellationToken token) {
    // Objects already taken from the bundles stay; only the bundles go.
    _bundlesResourceProvider.Unload(false);
    co_await _assets.UnloadUnusedAssets();
    std::string target = _sceneLoader.GetSceneToLoad().value_or(std::string(SceneLoader::IdleMetaScene));
    if (!_sceneLoader.GetSceneToLoad()) engine::Log::Error("No scene was asked for: loading " + target);
    engine::CancellationTokenSource watchdog =
        engine::CancellationTokenSource::CreateLinkedTokenSource({token});
    if (_downloadableContentManager.NeedToDownloadContent()) CheckForConnection(watchdog.Token()).Forget();
    try {
        co_await WaitForTaskAndUpdateLoader(_downloadableContentManager.Download(&_screen, token), token);
    } catch (const engine::OperationCanceledException&) {
        watchdog.Cancel();
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Downloading the content failed: ") + e.what());
    }
    watchdog.Cancel();
    co_await DownloadTargetBundle(target, token);
    co_await Save(token);
    co_await LoadTarget(target, token);
}

engine::Task<void> LoadingSceneStarter::CheckForConnection(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // Awaited into a local: an await inside the condition is a compiler fault (engine/async/Task.h).
        const bool connected = co_await _downloadableContentManager.HasConnection(5, token);
        if (connected) {
            _ui.Hide<PoorInternetConnectionWindow>();
            // The next check follows in the next frame, so that a server answering at once cannot
            // hold the frame.
            co_await engine::NextFrame(token);
        } else {
            co_await WaitForPoorConnectionWindow(token);
        }
    }
}

engine::Task<void> LoadingSceneStarter::WaitForPoorConnectionWindow(engine::CancellationToken token) {
    PoorInternetConnectionWindow& window = _ui.Show<PoorInternetConnectionWindow>();
    auto closed = [](const bool& shown) { return !shown; };
    co_await window.IsShown.WaitUntil(closed, token);
}

engine::Task<void> LoadingSceneStarter::DownloadTargetBundle(const std::string& target,
                                                             engine::CancellationToken token) {
    for (;;) {
        std::string failure;
        try {
            co_await WaitForTaskAndUpdateLoader(
                _downloadableContentManager.DownloadBundleAsync(target, &_screen, token, {}), token);
            co_return;
        } catch (const engine::OperationCanceledException&) {
            throw;
        } catch (const std::exception& e) {
            failure = e.what();
        }
        engine::Log::Error("Downloading the bundle of " + target + " failed: " + failure);
        // Retry repeats the download; return leaves for the meta scene, which ends this scope.
        co_await WaitForPoorConnectionWindow(token);
    }
}

engine::Task<void> LoadingSceneStarter::Save(engine::CancellationToken token) {
    // A save that fails must not keep the player on the loading screen: the next save point retries.
    // The files are written off the main thread, so the phrases go on while the save ends.
    try {
        engine::Task<bool> save = _savesManager.Save(true, true);
        while (!save.IsCompleted()) {
            _screen.UpdateLoadingPhrase();
            co_await engine::NextFrame(token);
        }
        if (!save.GetResult()) engine::Log::Warning("The save before the scene change failed");
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The save before the scene change failed: ") + e.what());
    }
}

engine::Task<void> LoadingSceneStarter::LoadTarget(const std::string& target,
                                                   engine::CancellationToken token) {
    engine::Log::Info("Loading: " + target);
    std::shared_ptr<engine::SceneLoadOperation> load =
        _scenes.LoadSceneAsync(target, engine::LoadSceneMode::Single);
    while (!load->IsDone()) {
        _screen.SetProgress(load->Progress());
        _screen.UpdateLoadingPhrase();
        co_await engine::NextFrame(token);
    }
    if (load->Error()) std::rethrow_exception(load->Error());
}

}  // namespace game
