#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/Levels/Loading/ILevelLoading.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Services/Bundles/DownloadableContentManager.h"
#include "game/Services/Bundles/IAssetBundleNamesToLoadProvider.h"
#include "game/Services/Bundles/ScenesPerTierConfig.h"

namespace game {

// Before the player enters a level from the meta hub: finds the content the level's scene needs and,
// when some must be downloaded, asks the player with the download window. Agreeing starts the scene
// change that downloads it; declining reports it and leaves the player where they were. Meta scope.
class DownloadableContentHelper {
public:
    using Dependencies =
        engine::TypeList<ScenesPerTierConfig&, ILevelLoading&, UiWindowsManager&, DownloadableContentManager&,
                         IdleLevelDataHolder&, IAnalyticsProvider&, IBundlesToDownloadHolder&>;

    DownloadableContentHelper(ScenesPerTierConfig& scenesPerTierConfig, ILevelLoading& idleLoadingModule,
                              UiWindowsManager& ui, DownloadableContentManager& downloadableContentManager,
                              IdleLevelDataHolder& dataHolder, IAnalyticsProvider& analytics,
                              IBundlesToDownloadHolder& bundlesHolder);

    // Hands the scene's content (the scene alone for a challenge mode, its tier group otherwise) to the
    // loading-scene provider; true when something must be downloaded, and the window is then shown.
    bool TryShowDownloadableContentWindow(const std::string& sceneName, LevelMode mode,
                                          engine::CancellationToken token, int checkpointWave);
    // Shows the window and waits for the answer: true when the player agreed (the scene change has
    // started), false when declined.
    engine::Task<bool> ShowDownloadableContentWindow(std::int64_t bytes,
                                                     std::vector<std::string> bundlesToLoad, LevelMode mode,
                                                     engine::CancellationToken token, int checkpointWave);

private:
    ScenesPerTierConfig& _scenesPerTierConfig;
    ILevelLoading& _idleLoadingModule;
    UiWindowsManager& _ui;
    DownloadableContentManager& _downloadableContentManager;
    IdleLevelDataHolder& _dataHolder;
    IAnalyticsProvider& _analytics;
    IBundlesToDownloadHolder& _bundlesHolder;
};

}  // namespace game
