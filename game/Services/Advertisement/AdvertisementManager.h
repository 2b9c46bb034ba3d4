#pragma once

#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Advertisement/AdvertisementEvents.h"
#include "game/Core/App/Advertisement/IAdWatchCount.h"

namespace engine {
class Container;
}

namespace game {

struct AdvertisementWindows;
class AdvertisementModule;
class AdvertisementProvider;
class IAnalyticsProvider;
class ILevelPassStatistic;
class INoAdsProvider;
class IPreferencesProvider;
class IRunsStatistic;
class ITimeProvider;
class UiWindowsManager;

// The one way to a rewarded ad's reward: ShowAD answers whether to grant it (at once with the no-ads
// subscription, else when the ad was watched), reports every attempt to analytics and publishes its
// outcome. One per scene scope. Main thread only.
class AdvertisementManager final : public IAdWatchCount {
public:
    using Dependencies =
        engine::TypeList<UiWindowsManager&, AdvertisementProvider&, IAnalyticsProvider&, INoAdsProvider&,
                         engine::IPublisher<AdWatchEvent>&, engine::IPublisher<AdFailEvent>&,
                         ILevelPassStatistic&, IRunsStatistic&, AdvertisementModule&, ITimeProvider&,
                         IPreferencesProvider&, engine::Container&>;
    static constexpr std::string_view CumulativeAdsWatchedKey = "CumulativeAdsWatched";

    // `container`: the scope resolving the manager; a battle scene's scope makes the reports say "core".
    AdvertisementManager(UiWindowsManager& uiWindowsManager, AdvertisementProvider& advertisementProvider,
                         IAnalyticsProvider& analyticsProvider, INoAdsProvider& noAdsProvider,
                         engine::IPublisher<AdWatchEvent>& pub, engine::IPublisher<AdFailEvent>& pubFail,
                         ILevelPassStatistic& levelStatisticModule, IRunsStatistic& statisticModule,
                         AdvertisementModule& advertisementModule, ITimeProvider& timeProvider,
                         IPreferencesProvider& preferences, engine::Container& container);

    // `placementType` is the analytics label of the caller. True: grant the reward.
    engine::Task<bool> ShowAD(std::string placementType, bool inGame);
    bool IsReady();
    int CumulativeAdsWatched() const override { return _cumulativeAdsWatched; }
    // The attempt's start minus now (negative while time moves on).
    engine::TimeSpan AdWatchTime() const;
    // Shows the battle's pause window, which holds the game paused until the player continues.
    void PauseInGameWhenAds();
    bool IsInCore() const { return _isInCore; }

private:
    // The windows the UI registered for ads; none in a scope without them.
    const AdvertisementWindows& Windows() const;
    void HideBlocker();
    void ReportNotFound(const std::string& placementType);
    void ReportFailed(const std::string& placementType);
    void ReportCompleted(const std::string& placementType, bool noAds);

    UiWindowsManager& _uiWindowsManager;
    AdvertisementProvider& _advertisementProvider;
    IAnalyticsProvider& _analyticsProvider;
    INoAdsProvider& _noAdsProvider;
    engine::IPublisher<AdWatchEvent>& _pub;
    engine::IPublisher<AdFailEvent>& _pubFail;
    ILevelPassStatistic& _levelStatisticModule;
    IRunsStatistic& _statisticModule;
    AdvertisementModule& _advertisementModule;
    ITimeProvider& _timeProvider;
    IPreferencesProvider& _preferences;
    engine::Container& _container;
    bool _isInCore = false;
    engine::DateTime _adStartTime;
    int _cumulativeAdsWatched = 0;
};

}  // namespace game
