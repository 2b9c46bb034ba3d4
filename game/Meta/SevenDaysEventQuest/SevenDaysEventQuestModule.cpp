#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestModule.h"

#include "engine/di/TypeId.h"

namespace game {

SevenDaysEventQuestModule::SevenDaysEventQuestModule(
    LazyState<SevenDaysEventQuestModuleState>& state, const SevenDaysEventQuestConfig* config,
    TaskWrapperFactory& taskWrapperFactory, ITimeProvider& timeProvider, LocksResolver& locksResolver,
    IAnalyticsProvider& analytics, engine::IPublisher<RewardsClaimedEvent>& rewardsPublisher,
    engine::IPublisher<QuestOrAchievementClaimedEvent>& claimPublisher,
    engine::ISubscriber<QuestOrAchievementCompletedEvent>& completedSubscriber,
    engine::ISubscriber<QuestOrAchievementClaimedEvent>& claimedSubscriber, RewardsApplier& rewardsApplier)
    : SevenDaysEventQuestModuleBase(
          state, engine::TypeNameOf<SevenDaysEventQuestModule>(), config,
          SevenDaysEventQuestServices{taskWrapperFactory, timeProvider, locksResolver, analytics,
                                      rewardsPublisher, claimPublisher, completedSubscriber,
                                      claimedSubscriber, rewardsApplier}) {
    Initialize();
}

engine::TimeSpan SevenDaysEventQuestModule::Duration() const {
    return Config() ? Config()->Duration.ToTimeSpan() : engine::TimeSpan();
}

engine::DateTime SevenDaysEventQuestModule::GetStartDate() const {
    return Now();
}

}  // namespace game
