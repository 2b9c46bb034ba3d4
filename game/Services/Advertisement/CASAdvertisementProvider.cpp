/*
 * Turns the mediation manager's callbacks into an awaitable Show and keeps an ad loaded.
 * Initialize creates the manager and schedules the first load; once the manager reports ready, the
 * callbacks are attached. They settle the pending show through SetResult and schedule the next
 * load.
 */
#include "game/Services/Advertisement/CASAdvertisementProvider.h"

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "game/Services/Advertisement/MediationStandIn.h"
#include "game/Services/Analytics/TenjinProvider.h"

namespace game {

CASAdvertisementProvider::CASAdvertisementProvider(TenjinProvider& tenjinProvider,
                                                   IAnalyticsProvider& analyticsProvider,
                                                   const PlatformStandInsConfig& standIns)
    : _tenjinProvider(tenjinProvider), _analyticsProvider(analyticsProvider), _standIns(standIns) {}

CASAdvertisementProvider::~CASAdvertisementProvider() {
    // Cancels the pending delayed load, whose coroutine would otherwise resume on a destroyed
    // provider.
    _lifetime.Cancel();
}

void CASAdvertisementProvider::Initialize() {
    if (_isStartInit) return;
    _isStartInit = true;
    _manager = std::make_unique<MediationStandIn>(_standIns, [this] { OnInitializationComplete(); });
    engine::Log::Debug("MANAGER" + _manager->ToString());
    LoadWithDelay();
}

void CASAdvertisementProvider::OnInitializationComplete() {
    SetInitialised(true);
    _tenjinProvider.InitTenjin();
    engine::Log::Debug("MANAGERSubscribe" + _manager->ToString());
    _manager->OnFailedToLoad = [this](const std::string&) { LoadWithDelay(); };
    _manager->OnFailedToShow = [this](const std::string& message) {
        engine::Log::Info("Rewarded ad failed to display with error code: " + message);
        _lastError = message;
        SetResult(false);
        LoadWithDelay();
    };
    _manager->OnClosed = [this] {
        engine::Log::Info("Rewarded ad closed");
        SetResult(false);
        LoadWithDelay();
    };
    _manager->OnCompleted = [this] {
        engine::Log::Info("Rewarded are received");
        SetResult(true);
        LoadWithDelay();
    };
    _manager->OnImpression = [this](const std::string& network, double revenue) {
        SetNetWorkName(network);
        SetRevenue(revenue);
    };
}

void CASAdvertisementProvider::SetResult(bool watched) {
    // TrySetResult ignores later results, so a completed ad stays true when its close event
    // follows with false. Events before the first show find no source and are dropped.
    if (_completionSource) _completionSource->TrySetResult(watched);
}

void CASAdvertisementProvider::LoadWithDelay() {
    if (_loadInProcess) return;
    _loadInProcess = true;
    LoadAfterDelay(_lifetime.Token()).Forget();
}

engine::Task<void> CASAdvertisementProvider::LoadAfterDelay(engine::CancellationToken token) {
    co_await engine::Delay(LoadDelaySeconds, engine::DelayType::Unscaled, token);
    // Cleared before loading because a failed load can call OnFailedToLoad at once; with the flag
    // still set, LoadWithDelay would return and the retry would be lost.
    _loadInProcess = false;
    _manager->LoadRewardedAd();
}

bool CASAdvertisementProvider::IsPlacementReady() {
    if (_manager && _manager->IsTestAdMode()) return true;
    if (_manager && _manager->IsRewardedAdReady()) return true;
    if (_manager) LoadWithDelay();
    return false;
}

engine::Task<bool> CASAdvertisementProvider::Show() {
    _lastError.clear();
    if (!IsPlacementReady()) {
        engine::Log::Info("Reward not ready");
        return engine::Task<bool>::FromResult(false);
    }
    // The source and its task must exist before ShowRewardedAd, which can report a failure before
    // it returns. A new source per show keeps an old result from answering this one.
    _completionSource.emplace();
    engine::Task<bool> result = _completionSource->Task();
    _manager->ShowRewardedAd();
    return result;
}

}  // namespace game
