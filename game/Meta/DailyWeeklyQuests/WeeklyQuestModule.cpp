/*
 * Wires the weekly list's services into the shared quest core, creates its tasks and adds a
 * Firebase event to its claims. The core does the list work; this class supplies the state, the
 * configuration and the weekly event.
 */
#include "game/Meta/DailyWeeklyQuests/WeeklyQuestModule.h"

#include "engine/di/TypeId.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"

namespace game {

// The braces fill Services by position, so the arguments must keep the order in which that struct
// declares its members.
WeeklyQuestModule::WeeklyQuestModule(LazyState<WeeklyQuestModuleState>& state,
                                     const WeeklyQuestsConfig* config, TaskWrapperFactory& taskWrapperFactory,
                                     IDefinitionsProvider& definitionsProvider,
                                     GameResourcesModule& gameResourcesModule, RewardsApplier& rewardsApplier,
                                     IAnalyticsProvider& analytics,
                                     engine::IPublisher<QuestOrAchievementClaimedEvent>& claimPublisher,
                                     engine::IPublisher<RewardsClaimedEvent>& rewardsPublisher,
                                     engine::IPublisher<GetMaxRewardEvent>& getMaxRewardPublisher)
    : DailyWeeklyQuestModuleBase(
          state, engine::TypeNameOf<WeeklyQuestModule>(), config,
          Services{taskWrapperFactory, definitionsProvider, gameResourcesModule, rewardsApplier, analytics,
                   claimPublisher, rewardsPublisher, getMaxRewardPublisher}) {
    // Called here and not in the core's constructor, because CreateTasks works on the record
    // through ListState, which is pure virtual in the core and usable once the derived bases are
    // built.
    CreateTasks();
}

void WeeklyQuestModule::TrackQuestCollected(const std::string& taskId) {
    // Keeps the core's Tenjin event; the Firebase one below is sent in addition to it.
    DailyWeeklyQuestListCore::TrackQuestCollected(taskId);
    _services.analytics.TrackEvent("weekly_quest", AnalyticsParameters{{"quest_name", taskId}},
                                   AnalyticsNetworkType::Firebase);
}

}  // namespace game
