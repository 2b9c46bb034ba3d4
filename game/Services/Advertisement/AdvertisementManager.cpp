/*
 * Runs one rewarded-ad attempt from request to outcome. ShowAD checks the subscription and the
 * provider, raises the blocker window, lets the pacing module make its offer, then either grants
 * at once or plays an ad. Each exit goes through one of the three Report methods, which send a
 * short event to Tenjin and a detailed one to Firebase. The start time is a single field shared by
 * the attempt and its reports, so attempts on one manager must not overlap.
 */
#include "game/Services/Advertisement/AdvertisementManager.h"

#include "engine/di/Container.h"
#include "engine/di_scene/ContainerScope.h"
#include "game/Core/App/Advertisement/AdvertisementWindows.h"
#include "game/Core/App/Advertisement/InGamePauseWindow.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Preferences/IPreferencesProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/INoAdsProvider.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "game/Services/Advertisement/AdvertisementModule.h"
#include "game/Services/Advertisement/AdvertisementProvider.h"

namespace game {

// The core or meta answer is worked out once here; a null scope casts to null and counts as meta.
// The watch counter continues from the stored preference, or from 0 when none was written.
AdvertisementManager::AdvertisementManager(
    UiWindowsManager& uiWindowsManager, AdvertisementProvider& advertisementProvider,
    IAnalyticsProvider& analyticsProvider, INoAdsProvider& noAdsProvider,
    engine::IPublisher<AdWatchEvent>& pub, engine::IPublisher<AdFailEvent>& pubFail,
    ILevelPassStatistic& levelStatisticModule, IRunsStatistic& statisticModule,
    AdvertisementModule& advertisementModule, ITimeProvider& timeProvider, IPreferencesProvider& preferences,
    engine::Container& container)
    : _uiWindowsManager(uiWindowsManager),
      _advertisementProvider(advertisementProvider),
      _analyticsProvider(analyticsProvider),
      _noAdsProvider(noAdsProvider),
      _pub(pub),
      _pubFail(pubFail),
      _levelStatisticModule(levelStatisticModule),
      _statisticModule(statisticModule),
      _advertisementModule(advertisementModule),
      _timeProvider(timeProvider),
      _preferences(preferences),
      _container(container),
      _isInCore(dynamic_cast<IBattleScope*>(container.Scope()) != nullptr),
      _cumulativeAdsWatched(preferences.Read<int>(CumulativeAdsWatchedKey, 0)) {}

// Asks only the provider and ignores the subscription, under which ShowAD needs no loaded ad. The
// CAS provider also schedules a load when it answers false, so this call can have a side effect.
bool AdvertisementManager::IsReady() {
    return _advertisementProvider.IsPlacementReady();
}

engine::TimeSpan AdvertisementManager::AdWatchTime() const {
    return _adStartTime - _timeProvider.GetTime();
}

void AdvertisementManager::PauseInGameWhenAds() {
    // The battle stays paused behind the ad until the player continues.
    if (const auto* pause = _container.TryResolve<InGamePauseWindow>(); pause && pause->Type)
        _uiWindowsManager.Show(*pause->Type);
}

const AdvertisementWindows& AdvertisementManager::Windows() const {
    // Static because the method returns a reference, which must outlive the call when the scope
    // has no windows registered.
    static const AdvertisementWindows kNone{};
    const auto* windows = _container.TryResolve<AdvertisementWindows>();
    return windows ? *windows : kNone;
}

void AdvertisementManager::HideBlocker() {
    if (const UiWindowType* blocker = Windows().Blocker) _uiWindowsManager.Hide(*blocker);
}

// The label is taken by value so that the coroutine owns it across its suspensions; a reference
// could dangle before the final report.
engine::Task<bool> AdvertisementManager::ShowAD(std::string placementType, bool inGame) {
    // Stamped before everything else, so the times reported later also cover the offer popup, not
    // just the ad itself.
    _adStartTime = _timeProvider.GetTime();
    bool noAds = _noAdsProvider.NoAds();
    // A subscriber skips the readiness test, since the reward needs no ad.
    if (!noAds && !_advertisementProvider.IsPlacementReady()) {
        // This exit comes before the blocker is raised, so there is nothing to hide. It neither
        // counts towards the pacing nor publishes a fail event.
        ReportNotFound(placementType);
        if (const UiWindowType* notice = Windows().NoAd) _uiWindowsManager.Show(*notice);
        co_return false;
    }
    // Raised before the first wait so it is up while the offer and the ad run; both exits below
    // have to hide it again.
    if (const UiWindowType* blocker = Windows().Blocker) _uiWindowsManager.Show(*blocker);
    if (inGame) PauseInGameWhenAds();
    co_await _advertisementModule.TryShowNoAdsBuyPopUp(_uiWindowsManager);
    // Read again because the player may have subscribed in the offer just closed. In that case the
    // reward is granted and no ad is played.
    noAds = _noAdsProvider.NoAds();
    bool shown = noAds;
    if (!noAds) shown = co_await _advertisementProvider.Show();
    if (!shown) {
        // Tracking comes after the offer, which sets the count to zero. An offer followed by a
        // watched ad therefore leaves the count at 1, not 0.
        _advertisementModule.TrackAdWatch(false);
        ReportFailed(placementType);
        _pubFail.Publish(AdFailEvent{AdWatchTime()});
        HideBlocker();
        co_return false;
    }
    _advertisementModule.TrackAdWatch(true);
    // Raised before the report so that CumulativeAd includes this attempt: a stored 4 is written
    // back and reported as 5. Rewards granted through the subscription count too.
    ++_cumulativeAdsWatched;
    _preferences.Write<int>(CumulativeAdsWatchedKey, _cumulativeAdsWatched);
    ReportCompleted(placementType, noAds);
    // Subscribers are told before the blocker goes down and before the caller gets its answer.
    _pub.Publish(AdWatchEvent{AdWatchTime()});
    HideBlocker();
    co_return true;
}

// is_noads can be a constant here because ShowAD reaches this report only without a subscription;
// revenue and ad time are zero because no ad was started.
void AdvertisementManager::ReportNotFound(const std::string& placementType) {
    const int mainWave = _levelStatisticModule.WavesCount(LevelMode::Main);
    _analyticsProvider.TrackEvent("AdNotFound",
                                  {{"PlacementType", placementType}, {"CurrentMainProgress", mainWave}},
                                  AnalyticsNetworkType::Tenjin);
    _analyticsProvider.TrackEvent("ads",
                                  {{"placement", placementType},
                                   {"view_status", std::string("not_found")},
                                   {"is_noads", false},
                                   {"revenue", 0},
                                   {"max_wave", mainWave},
                                   {"max_wave_hard", _levelStatisticModule.WavesCount(LevelMode::Hard)},
                                   {"game_stage", std::string(_isInCore ? "core" : "meta")},
                                   {"core_id", _statisticModule.GetRunsCount()},
                                   {"ad_time", 0},
                                   {"ad_network", _advertisementProvider.NetWorkName()}},
                                  AnalyticsNetworkType::Firebase);
}

void AdvertisementManager::ReportFailed(const std::string& placementType) {
    const int mainWave = _levelStatisticModule.WavesCount(LevelMode::Main);
    // Read once so both events carry the same reason. It is empty when the CAS provider refused
    // the show as not ready, because Show clears the error first and that path sets none.
    const std::string lastError = _advertisementProvider.LastError();
    _analyticsProvider.TrackEvent(
        "AdFailed",
        {{"PlacementType", placementType}, {"FailReason", lastError}, {"CurrentMainProgress", mainWave}},
        AnalyticsNetworkType::Tenjin);
    _analyticsProvider.TrackEvent("ads",
                                  {{"placement", placementType},
                                   {"view_status", std::string("failed")},
                                   {"is_noads", false},
                                   {"revenue", 0},
                                   {"fail_reason", lastError},
                                   {"max_wave", mainWave},
                                   {"max_wave_hard", _levelStatisticModule.WavesCount(LevelMode::Hard)},
                                   {"game_stage", std::string(_isInCore ? "core" : "meta")},
                                   {"core_id", _statisticModule.GetRunsCount()},
                                   {"ad_time", AdWatchTime()},
                                   {"ad_network", _advertisementProvider.NetWorkName()}},
                                  AnalyticsNetworkType::Firebase);
}

void AdvertisementManager::ReportCompleted(const std::string& placementType, bool noAds) {
    const int mainWave = _levelStatisticModule.WavesCount(LevelMode::Main);
    _analyticsProvider.TrackEvent("AdDone",
                                  {{"PlacementType", placementType},
                                   {"CumulativeAd", _cumulativeAdsWatched},
                                   {"AdRevenue", _advertisementProvider.Revenue()},
                                   {"NoAdsEnabled", noAds},
                                   {"CurrentMainProgress", mainWave}},
                                  AnalyticsNetworkType::Tenjin);
    AnalyticsParameters ads{{"placement", placementType},
                            {"view_status", std::string("completed")},
                            {"is_noads", noAds},
                            {"max_wave", mainWave},
                            {"max_wave_hard", _levelStatisticModule.WavesCount(LevelMode::Hard)},
                            {"game_stage", std::string(_isInCore ? "core" : "meta")},
                            {"core_id", _statisticModule.GetRunsCount()},
                            {"ad_time", AdWatchTime()}};
    // With the subscription no ad played, and the provider would still return the network and
    // revenue of an earlier impression, so Firebase gets these two fields only for a real ad.
    if (!noAds) {
        ads.Add("ad_network", _advertisementProvider.NetWorkName());
        ads.Add("revenue", _advertisementProvider.Revenue());
    }
    _analyticsProvider.TrackEvent("ads", ads, AnalyticsNetworkType::Firebase);
}

}  // namespace game
