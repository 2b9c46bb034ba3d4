#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/TypeList.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestConfig.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestModuleBase.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestModuleState.h"

namespace game {

// The ordinary seven-days quest: it starts once its lock opens, its days begin at the time of day it
// started, and it runs for the configured duration, once. What was left unclaimed at its end is lost.
class SevenDaysEventQuestModule final
    : public SevenDaysEventQuestModuleBase<SevenDaysEventQuestModuleState, SevenDaysEventQuestConfig> {
public:
    using Interfaces = engine::TypeList<IModule, IDailyResettable, IResettable>;
    using Dependencies =
        engine::TypeList<LazyState<SevenDaysEventQuestModuleState>&, const SevenDaysEventQuestConfig*,
                         TaskWrapperFactory&, ITimeProvider&, LocksResolver&, IAnalyticsProvider&,
                         engine::IPublisher<RewardsClaimedEvent>&,
                         engine::IPublisher<QuestOrAchievementClaimedEvent>&,
                         engine::ISubscriber<QuestOrAchievementCompletedEvent>&,
                         engine::ISubscriber<QuestOrAchievementClaimedEvent>&, RewardsApplier&>;

    SevenDaysEventQuestModule(LazyState<SevenDaysEventQuestModuleState>& state,
                              const SevenDaysEventQuestConfig* config, TaskWrapperFactory& taskWrapperFactory,
                              ITimeProvider& timeProvider, LocksResolver& locksResolver,
                              IAnalyticsProvider& analytics,
                              engine::IPublisher<RewardsClaimedEvent>& rewardsPublisher,
                              engine::IPublisher<QuestOrAchievementClaimedEvent>& claimPublisher,
                              engine::ISubscriber<QuestOrAchievementCompletedEvent>& completedSubscriber,
                              engine::ISubscriber<QuestOrAchievementClaimedEvent>& claimedSubscriber,
                              RewardsApplier& rewardsApplier);

    engine::TimeSpan Duration() const override;
    // Now: the days begin at the time of day the quest started.
    engine::DateTime GetStartDate() const override;
};

}  // namespace game
