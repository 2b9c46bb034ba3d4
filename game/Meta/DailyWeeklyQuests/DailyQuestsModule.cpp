/*
 * Sets up the daily quest list and adds its own analytics event for a claimed quest. The
 * constructor bundles the injected services for the core and starts the trackers immediately, so
 * the list works without waiting for a tick or a reset.
 */
#include "game/Meta/DailyWeeklyQuests/DailyQuestsModule.h"

#include "engine/di/TypeId.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"

namespace game {

DailyQuestsModule::DailyQuestsModule(LazyState<DailyQuestModuleState>& state, const DailyQuestsConfig* config,
                                     TaskWrapperFactory& taskWrapperFactory,
                                     IDefinitionsProvider& definitionsProvider,
                                     GameResourcesModule& gameResourcesModule, RewardsApplier& rewardsApplier,
                                     IAnalyticsProvider& analytics,
                                     engine::IPublisher<QuestOrAchievementClaimedEvent>& claimPublisher,
                                     engine::IPublisher<RewardsClaimedEvent>& rewardsPublisher,
                                     engine::IPublisher<GetMaxRewardEvent>& getMaxRewardPublisher)
    : DailyWeeklyQuestModuleBase(
          state, engine::TypeNameOf<DailyQuestsModule>(), config,
          Services{taskWrapperFactory, definitionsProvider, gameResourcesModule, rewardsApplier, analytics,
                   claimPublisher, rewardsPublisher, getMaxRewardPublisher}) {
    // Called from this constructor's body, where virtual calls already reach this class: starting
    // trackers reads the record and may ask Type for a warning.
    CreateTasks();
}

void DailyQuestsModule::TrackQuestCollected(const std::string& taskId) {
    // The core's general event goes to Tenjin first; the daily one below goes to Firebase with
    // only the quest's name.
    DailyWeeklyQuestListCore::TrackQuestCollected(taskId);
    _services.analytics.TrackEvent("daily_quest", AnalyticsParameters{{"quest_name", taskId}},
                                   AnalyticsNetworkType::Firebase);
}

}  // namespace game
