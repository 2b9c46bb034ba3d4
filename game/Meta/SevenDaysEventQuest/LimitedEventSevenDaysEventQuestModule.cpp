#include "game/Meta/SevenDaysEventQuest/LimitedEventSevenDaysEventQuestModule.h"

#include "engine/di/TypeId.h"

namespace game {

LimitedEventSevenDaysEventQuestModule::LimitedEventSevenDaysEventQuestModule(
    LazyState<LimitedSevenDaysEventQuestModuleState>& state,
    const LimitedEventSevenDaysEventQuestConfig* config, TaskWrapperFactory& taskWrapperFactory,
    ITimeProvider& timeProvider, LocksResolver& locksResolver, IAnalyticsProvider& analytics,
    engine::IPublisher<RewardsClaimedEvent>& rewardsPublisher,
    engine::IPublisher<QuestOrAchievementClaimedEvent>& claimPublisher,
    engine::ISubscriber<QuestOrAchievementCompletedEvent>& completedSubscriber,
    engine::ISubscriber<QuestOrAchievementClaimedEvent>& claimedSubscriber, RewardsApplier& rewardsApplier)
    : SevenDaysEventQuestModuleBase(
          state, engine::TypeNameOf<LimitedEventSevenDaysEventQuestModule>(), config,
          SevenDaysEventQuestServices{taskWrapperFactory, timeProvider, locksResolver, analytics,
                                      rewardsPublisher, claimPublisher, completedSubscriber,
                                      claimedSubscriber, rewardsApplier}) {
    Initialize();
}

engine::TimeSpan LimitedEventSevenDaysEventQuestModule::Duration() const {
    return Config() ? Config()->EndDate - Config()->StartDate : engine::TimeSpan();
}

bool LimitedEventSevenDaysEventQuestModule::IsUnlocked() const {
    return Config() && SevenDaysEventQuestModuleBase::IsUnlocked() && Now() > Config()->StartDate;
}

bool LimitedEventSevenDaysEventQuestModule::IsStarted() const {
    return Config() && _state.Value().startDate == Config()->StartDate && IsUnlocked();
}

bool LimitedEventSevenDaysEventQuestModule::CanStart() const {
    return Config() && SevenDaysEventQuestModuleBase::CanStart() && Now() < Config()->EndDate;
}

engine::DateTime LimitedEventSevenDaysEventQuestModule::GetStartDate() const {
    return Config() ? Config()->StartDate : engine::DateTime();
}

}  // namespace game
