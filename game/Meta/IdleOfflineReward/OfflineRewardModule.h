#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/Time/ITickableWrapper.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Meta/IdleOfflineReward/OfflineRewardModuleState.h"
#include "game/Utils/Event.h"

namespace game {

class GameResourceBase;
class IAnalyticsProvider;
class ILevelPassStatistic;
class ILocksResolver;
class ITimeProvider;
class OfflineRewardConfig;
class ResourceScalingModule;
class RewardsApplier;
struct OfflineRewardReceived;

// The offline reward (the radar): resources for the time away, accrued from a saved start up to a cap
// in whole minutes, at hourly rates that grow with the radar level (the main mode's best wave). Two
// rewarded ads multiply the pending amount by 2 and then 1.5; the first freezes accrual until the
// claim. Claimed all at once with source "offlineReward".
class OfflineRewardModule final : public MetaModuleBase<OfflineRewardModuleState>, public ITickableWrapper {
public:
    using Interfaces = engine::TypeList<IModule, ITickableWrapper>;
    using Dependencies =
        engine::TypeList<LazyState<OfflineRewardModuleState>&, const OfflineRewardConfig&, ILocksResolver&,
                         ITimeProvider&, ILevelPassStatistic&, RewardsApplier*, ResourceScalingModule*,
                         IAnalyticsProvider*, engine::IPublisher<OfflineRewardReceived>*>;

    OfflineRewardModule(LazyState<OfflineRewardModuleState>& state, const OfflineRewardConfig& config,
                        ILocksResolver& locks, ITimeProvider& time, ILevelPassStatistic& levels,
                        RewardsApplier* rewards = nullptr, ResourceScalingModule* scaling = nullptr,
                        IAnalyticsProvider* analytics = nullptr,
                        engine::IPublisher<OfflineRewardReceived>* received = nullptr);

    // Computes the radar level; when unlocked also re-checks the badge, starts accrual the first time
    // and resets and recalculates the pending amounts.
    void OnMetaLoaded(bool& unlocked);
    std::int32_t CurrentLvl() const { return _currentLvl; }
    bool IsLastLevel() const;
    // The waves count the next level needs, or -1 at the last level.
    std::int32_t GetWavesToNextLevel() const;
    engine::TimeSpan PassedTime() const;
    std::int32_t PassedInMinutes() const;
    float GetProcess() const;
    bool MaxRewardIsAvailable() const;
    bool IsPOIAvailable() const;
    bool TimePaused() const;
    void RecalculateRewards();
    bool RewardAvailable() const;
    // The pending amount as the wallet will scale it, unrounded; 0 for a resource without one.
    std::int32_t GetRewardsCount(const GameResourceBase& resource) const;
    OfflineRewardAdType CurrentAdType() const { return _state.Value().LastAdType; }
    void SetCurrentAdType(OfflineRewardAdType type);
    // One ad multiplier (2 at the first ad, 1.5 at the second); freezes accrual.
    void MultipltyRewards(float factor);
    void IncrementAdButtonType();
    // Grants everything pending; false with nothing pending.
    bool TryApplyRewards(std::vector<AppliedRewardData>& claimedRewards);
    const engine::ReadOnlyReactiveProperty<bool>& PoiActive() const { return _poiActive; }
    bool RadarWindowShown = false;

    // Raised after an ad multiplier and after a claim.
    Event<> OnStateChanged;

    // The badge's wait: once a frame until enough time has accrued.
    void Tick() override;

private:
    std::int32_t ComputeLevel(std::int32_t& index) const;
    std::int32_t PendingOf(const GameResourceBase* resource) const;
    void ResetPending();
    void CheckPoi();
    std::int32_t Amount(const GameResourceBase* resource);

    const OfflineRewardConfig& _config;
    ILocksResolver& _locks;
    ITimeProvider& _time;
    ILevelPassStatistic& _levels;
    RewardsApplier* _rewards;
    ResourceScalingModule* _scaling;
    IAnalyticsProvider* _analytics;
    engine::IPublisher<OfflineRewardReceived>* _received;
    // The pending amounts, in the order of the configuration's cells.
    std::vector<std::pair<const GameResourceBase*, std::int32_t>> _pending;
    std::int32_t _currentLvl = 0;
    engine::ReactiveProperty<bool> _poiActive{false};
    bool _waitingForPoi = false;
    bool _warnedLevelZero = false;
};

}  // namespace game
