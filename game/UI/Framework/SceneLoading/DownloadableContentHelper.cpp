/*
 * Decides whether a level needs a download first and carries out the player's answer. The check
 * hands the scene's bundles to the shared holder, asks the content manager what is missing and
 * starts the window's coroutine without waiting for it. The coroutine suspends until the window's
 * next answer, then either starts a load or reports the refusal to analytics.
 */
#include "game/UI/Framework/SceneLoading/DownloadableContentHelper.h"

#include "game/Progress/Levels/Loading/LevelModeExtensions.h"
#include "game/UI/Framework/SceneLoading/DownloadableContentWindow.h"

namespace game {

DownloadableContentHelper::DownloadableContentHelper(ScenesPerTierConfig& scenesPerTierConfig,
                                                     ILevelLoading& idleLoadingModule, UiWindowsManager& ui,
                                                     DownloadableContentManager& downloadableContentManager,
                                                     IdleLevelDataHolder& dataHolder,
                                                     IAnalyticsProvider& analytics,
                                                     IBundlesToDownloadHolder& bundlesHolder)
    : _scenesPerTierConfig(scenesPerTierConfig),
      _idleLoadingModule(idleLoadingModule),
      _ui(ui),
      _downloadableContentManager(downloadableContentManager),
      _dataHolder(dataHolder),
      _analytics(analytics),
      _bundlesHolder(bundlesHolder) {}

bool DownloadableContentHelper::TryShowDownloadableContentWindow(const std::string& sceneName, LevelMode mode,
                                                                 engine::CancellationToken token,
                                                                 int checkpointWave) {
    // Done on every call, also one that then returns false, so the holder is given the bundles of
    // the scene asked about last.
    _bundlesHolder.SetBundlesToDownload(
        _scenesPerTierConfig.GetAssetsToDownload(sceneName, LevelModeExtensions::IsChallenge(mode)));
    std::int64_t bytes = 0;
    const std::vector<std::string>* list = nullptr;
    if (!_downloadableContentManager.NeedToDownloadContent(bytes, list)) return false;
    // The list is copied into a by-value parameter because the coroutine outlives this call.
    // Forget drops the answer, so true here means that the question was put, not that the player
    // agreed.
    ShowDownloadableContentWindow(bytes, *list, mode, std::move(token), checkpointWave).Forget();
    return true;
}

engine::Task<bool> DownloadableContentHelper::ShowDownloadableContentWindow(
    std::int64_t bytes, std::vector<std::string> bundlesToLoad, LevelMode mode,
    engine::CancellationToken token, int checkpointWave) {
    DownloadableContentWindow& window = _ui.Show<DownloadableContentWindow, DownloadableContentParameters>(
        DownloadableContentParameters{bytes}, true);
    // The property starts as false and may hold an earlier answer, so its value alone does not
    // show that the player chose; hence the wait for the next write.
    const bool agreed = co_await window.AgreedToDownload.WaitForNext(token);
    if (agreed) {
        // Stored before either load starts, since LoadMeta is not given the mode.
        _dataHolder.SetDataForLoadingBundles(mode);
        if (LevelModeExtensions::IsProgressionMode(mode)) {
            _idleLoadingModule.LoadCore(mode, checkpointWave);
        } else {
            _idleLoadingModule.LoadMeta();
        }
        co_return true;
    }
    std::string joined;
    // Names "a" and "b" give "a;b"; a single name gets no separator.
    for (const std::string& name : bundlesToLoad) {
        if (!joined.empty()) joined += ';';
        joined += name;
    }
    AnalyticsParameters tenjin{{"Bundle", joined}};
    _analytics.TrackEvent("BundleCancelled", tenjin, AnalyticsNetworkType::Tenjin);
    AnalyticsParameters firebase{{"bundle", joined}, {"status", std::string("closed")}};
    _analytics.TrackEvent("bundle_download", firebase, AnalyticsNetworkType::Firebase);
    co_return false;
}

}  // namespace game
