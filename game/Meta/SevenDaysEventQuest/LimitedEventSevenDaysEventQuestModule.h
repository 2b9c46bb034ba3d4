#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/TypeList.h"
#include "game/Meta/SevenDaysEventQuest/LimitedEventSevenDaysEventQuestConfig.h"
#include "game/Meta/SevenDaysEventQuest/LimitedSevenDaysEventQuestModuleState.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestModuleBase.h"

namespace game {

// The limited events' seven-days quest: it runs from the configured StartDate to EndDate (its days begin
// at StartDate's time of day, whenever the player first comes) and a record of another StartDate counts
// as not started. What was left unclaimed at its end is granted at the next hub visit.
class LimitedEventSevenDaysEventQuestModule final
    : public SevenDaysEventQuestModuleBase<LimitedSevenDaysEventQuestModuleState,
                                           LimitedEventSevenDaysEventQuestConfig> {
public:
    using Interfaces = engine::TypeList<IModule, IDailyResettable, IResettable>;
    using Dependencies =
        engine::TypeList<LazyState<LimitedSevenDaysEventQuestModuleState>&,
                         const LimitedEventSevenDaysEventQuestConfig*, TaskWrapperFactory&, ITimeProvider&,
                         LocksResolver&, IAnalyticsProvider&, engine::IPublisher<RewardsClaimedEvent>&,
                         engine::IPublisher<QuestOrAchievementClaimedEvent>&,
                         engine::ISubscriber<QuestOrAchievementCompletedEvent>&,
                         engine::ISubscriber<QuestOrAchievementClaimedEvent>&, RewardsApplier&>;

    LimitedEventSevenDaysEventQuestModule(
        LazyState<LimitedSevenDaysEventQuestModuleState>& state,
        const LimitedEventSevenDaysEventQuestConfig* config, TaskWrapperFactory& taskWrapperFactory,
        ITimeProvider& timeProvider, LocksResolver& locksResolver, IAnalyticsProvider& analytics,
        engine::IPublisher<RewardsClaimedEvent>& rewardsPublisher,
        engine::IPublisher<QuestOrAchievementClaimedEvent>& claimPublisher,
        engine::ISubscriber<QuestOrAchievementCompletedEvent>& completedSubscriber,
        engine::ISubscriber<QuestOrAchievementClaimedEvent>& claimedSubscriber,
        RewardsApplier& rewardsApplier);

    // EndDate - StartDate.
    engine::TimeSpan Duration() const override;
    // The lock is open and now is strictly after StartDate.
    bool IsUnlocked() const override;
    // Unlocked and the record's start is this configuration's StartDate.
    bool IsStarted() const override;
    // The base rule and now strictly before EndDate.
    bool CanStart() const override;
    engine::DateTime GetStartDate() const override;
};

}  // namespace game
