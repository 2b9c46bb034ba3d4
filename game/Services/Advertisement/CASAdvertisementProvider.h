#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"
#include "game/Services/Advertisement/AdvertisementProvider.h"

namespace game {

class IAnalyticsProvider;
class MediationStandIn;
class PlatformStandInsConfig;
class TenjinProvider;

// The rewarded ads of the mediation service: initialised once; ads are loaded again after every show,
// close and failure, one delayed load of 1.5 s of unscaled time pending at most. The first mediation
// event to arrive decides a pending show. Main thread only.
class CASAdvertisementProvider final : public AdvertisementProvider, public IAfterAuthStartable {
public:
    using Interfaces = engine::TypeList<engine::IStartEntry, IAfterAuthStartable>;
    using Dependencies =
        engine::TypeList<TenjinProvider&, IAnalyticsProvider&, const PlatformStandInsConfig&>;
    static constexpr double LoadDelaySeconds = 1.5;

    CASAdvertisementProvider(TenjinProvider& tenjinProvider, IAnalyticsProvider& analyticsProvider,
                             const PlatformStandInsConfig& standIns);
    ~CASAdvertisementProvider() override;

    std::string LastError() const override { return _lastError; }
    std::string CurrentPlacement() const override { return {}; }
    void Initialize() override;
    engine::Task<bool> Show() override;
    // True in test-ad mode or with an ad loaded; otherwise starts a delayed load and answers false.
    bool IsPlacementReady() override;
    // The root's start and the after-sign-in start share this: Initialize runs once, so the second
    // does nothing.
    void Start() override { Initialize(); }

    // Whether a delayed load is pending.
    bool LoadInProcess() const { return _loadInProcess; }

private:
    void OnInitializationComplete();
    void LoadWithDelay();
    engine::Task<void> LoadAfterDelay(engine::CancellationToken token);
    void SetResult(bool watched);

    TenjinProvider& _tenjinProvider;
    IAnalyticsProvider& _analyticsProvider;
    const PlatformStandInsConfig& _standIns;
    std::unique_ptr<MediationStandIn> _manager;
    std::optional<engine::TaskCompletionSource<bool>> _completionSource;
    bool _isStartInit = false;
    std::string _lastError;
    bool _loadInProcess = false;
    engine::CancellationTokenSource _lifetime;
};

}  // namespace game
