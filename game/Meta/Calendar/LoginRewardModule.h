#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Meta/Calendar/LoginRewardData.h"
#include "game/Meta/Calendar/LoginRewardModuleState.h"
#include "game/Utils/Event.h"

namespace game {

class IDefinitionsProvider;
class ILimitedEventDates;
class ILocksResolver;
class ITimeProvider;
class LoginRewardConfig;
class PartsModule;
class PartsUpgradeModule;
class RewardsApplier;

// The login calendars: one reward package per login day, several side by side. A regular calendar
// unlocks one more day on each game day played, without catching up; a limited-event calendar one day
// per calendar day since the current event started, catching up. Unlocked days stay claimable, in any
// order, with source "login"; a repeating calendar starts over on the first new day after every day was
// claimed.
class LoginRewardModule final : public MetaModuleBase<LoginRewardModuleState>,
                                public IDailyResettable,
                                public IAfterAuthStartable {
public:
    using Interfaces = engine::TypeList<IModule, IDailyResettable, IAfterAuthStartable>;
    using Dependencies = engine::TypeList<LazyState<LoginRewardModuleState>&, IDefinitionsProvider&,
                                          ILocksResolver&, ITimeProvider&, RewardsApplier*,
                                          ILimitedEventDates*, PartsModule*, PartsUpgradeModule*>;

    LoginRewardModule(LazyState<LoginRewardModuleState>& state, IDefinitionsProvider& definitions,
                      ILocksResolver& locks, ITimeProvider& time, RewardsApplier* rewards = nullptr,
                      ILimitedEventDates* limitedEvents = nullptr, PartsModule* parts = nullptr,
                      PartsUpgradeModule* partsUpgrade = nullptr);
    // With the calendars given (tests).
    LoginRewardModule(LazyState<LoginRewardModuleState>& state, std::vector<const LoginRewardConfig*> configs,
                      ILocksResolver& locks, ITimeProvider& time, RewardsApplier* rewards = nullptr,
                      ILimitedEventDates* limitedEvents = nullptr);
    ~LoginRewardModule() override;

    void Start() override { ProcessNewLogin(); }
    void Reset() override { ProcessNewLogin(); }
    void ProcessNewLogin();
    bool IsActive(const LoginRewardConfig* config) const;
    void Process(const LoginRewardConfig& config);
    bool ShouldReset(const LoginRewardConfig& config) const;
    std::int32_t GetProgressToAdd(const LoginRewardConfig* config) const;
    // Claims an unlocked, unclaimed day; false (and nothing changes) otherwise.
    bool ReceiveReward(std::int32_t index, const LoginRewardConfig& config,
                       std::vector<AppliedRewardData>& rewards);
    // Some active calendar of the hub has an unlocked day not claimed.
    bool HasUnclaimedRewards();
    bool HasUnclaimedRewards(const LoginRewardConfig& config);
    LoginRewardData SetupRewards(std::int32_t rewardIndex, const LoginRewardConfig& config);
    // The active calendars of the hub, in configuration order.
    std::vector<const LoginRewardConfig*> GetLoginRewardsToDisplay() const;
    std::int32_t GetUnlockedRewards(const LoginRewardConfig& config) const;
    // (unlocked, claimed).
    std::pair<bool, bool> GetRewardState(const LoginRewardConfig& config, std::int32_t index) const;
    // A new limited event: every limited-event calendar starts over.
    void ResetEventLogins();

    const std::vector<const LoginRewardConfig*>& Configs() const { return _configs; }

    Event<const std::vector<AppliedRewardData>&> OnRewardReceived;
    Event<> OnReloadRewards;

private:
    void Subscribe();
    const ProgressRewardsDailyLogin* ProgressOf(const LoginRewardConfig& config) const;
    bool HasUnclaimed(const LoginRewardConfig& config) const;

    std::vector<const LoginRewardConfig*> _configs;
    ILocksResolver& _locks;
    ITimeProvider& _time;
    RewardsApplier* _rewards;
    ILimitedEventDates* _limitedEvents;
    PartsModule* _parts = nullptr;
    PartsUpgradeModule* _partsUpgrade = nullptr;
    std::vector<Event<>::Subscription> _eventSubscriptions;
};

}  // namespace game
