#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/EventChannel.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/Subscription.h"
#include "game/Battle/EffectCards/WorldBoss/WorldBossEvents.h"
#include "game/Battle/WorldBoss/WorldBossState.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Progress/ChallengeModes/IWorldBossChallenge.h"
#include "game/Progress/Economy/Locks/IWorldBossActivity.h"

namespace game {

class GameResourcesModule;
class ILocksResolver;
class ITimeProvider;
class WorldBossModeConfig;

// The weekly world boss: on which weekdays its event runs and when the current run of open days
// started and ends, the best damage of that run, each battle's (and sweep's) damage passed on to the
// leaderboards, the ticket of a fought battle and the reward lists. Every walk over the calendar stops
// after seven days. Main thread only.
class WorldBossModule final : public MetaModuleBase<WorldBossState>,
                              public IDailyResettable,
                              public IResettablePublisher,
                              public IWorldBossChallenge,
                              public IWorldBossActivity {
public:
    using Interfaces = engine::TypeList<IModule, IDailyResettable, IResettablePublisher, IWorldBossChallenge,
                                        IWorldBossActivity>;
    using Dependencies = engine::TypeList<LazyState<WorldBossState>&, const WorldBossModeConfig&,
                                          ITimeProvider&, ILocksResolver&, GameResourcesModule&,
                                          engine::IPublisher<WorldBossDamageProcessed>&>;

    WorldBossModule(LazyState<WorldBossState>& state, const WorldBossModeConfig& config,
                    ITimeProvider& timeProvider, ILocksResolver& locksResolver,
                    GameResourcesModule& gameResourcesModule,
                    engine::IPublisher<WorldBossDamageProcessed>& damagePublisher);

    // Today's weekday is open and the mode is unlocked (or the lock is ignored).
    bool EventActive(bool ignoreLock) override;
    bool IsActive() const override;
    bool IsUnlocked() const;
    // The open days of the current run before today (0 to 6); 0 while the event is not active.
    std::int32_t GetDaysSinceStart() const;
    // Midnight of the first day of the current run; the zero date while the event is not active.
    engine::DateTime GetStartTime() const;
    // The first day after the run of open days that holds `date` (its time of day kept); the zero date
    // when the weekday of `date` is not open.
    engine::DateTime GetEndDateFromDate(engine::DateTime date) const;
    // The end of the current run while active; otherwise today.
    engine::DateTime GetEndTime() const;
    // The next open day after today (today + 7 days when there is none); the zero date while active.
    engine::DateTime GetNextStartDate() const;
    // Until the current run ends while active, else until the next one starts.
    engine::TimeSpan GetTimeUntilEndOrStart() const;
    std::int32_t GetActiveDaysCount() const;
    float GetMaxDamage() override;

    // A battle's total damage: kept as the best when higher and announced as it is; dropped while the
    // event is not active.
    void ProcessDealtDamage(float damage);
    // A sweep announces the best damage once more.
    void AutoAddMaxDamage() override;
    // One ticket, source "challengeWorldBoss"; without a ticket nothing happens.
    void SpendModeCurrency();
    // The Resource entries of the rewards, for display; Part entries are logged and left out.
    std::vector<ResourceRewardData> GetResourceRewardsData() override;
    std::vector<RewardWrapper> GetFullRewardsData() override;

    // Clears the best at the first daily reset outside its run of open days, and raises OnReset on
    // every reset that does not keep a best of the current run.
    void Reset() override;
    engine::Subscription OnReset(std::function<void()> handler) override;

private:
    struct ResetRaised {};

    bool Active(bool ignoreLock) const;
    bool IsOpen(engine::DateTime day) const;

    const WorldBossModeConfig& _config;
    ITimeProvider& _timeProvider;
    ILocksResolver& _locksResolver;
    GameResourcesModule& _gameResourcesModule;
    engine::IPublisher<WorldBossDamageProcessed>& _damagePublisher;
    engine::EventChannel<ResetRaised> _onReset;
};

}  // namespace game
