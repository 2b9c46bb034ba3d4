/*
 * Builds the followers pass's task list on top of the shared pass module and adds a Firebase event
 * to the analytics of its claims. Construction chooses the tasks, then drops the active trackers.
 */
#include "game/Meta/DailyWeeklyQuests/FollowersLeaderboardTaskModule.h"

#include "engine/di/TypeId.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"

namespace game {

FollowersLeaderboardTaskModule::FollowersLeaderboardTaskModule(
    LazyState<FollowersLeaderboardTaskState>& state, const BattlePassTaskConfig* config, Services services,
    IQuestBattlePassModule& battlePassModule, SubtractiveRandom& random)
    : BattlePassTaskModule(state, engine::TypeNameOf<FollowersLeaderboardTaskModule>(), config, services,
                           battlePassModule, random) {
    CreateTasks();
    // Must follow CreateTasks, which may start trackers; clearing first would leave those in
    // place.
    ClearActiveTasks();
}

void FollowersLeaderboardTaskModule::TrackQuestCollected(const std::string& taskId) {
    // The override replaces the core's method, so without this call the Tenjin event would be
    // lost.
    DailyWeeklyQuestListCore::TrackQuestCollected(taskId);
    _services.analytics.TrackEvent("followers_bp_quest", AnalyticsParameters{{"quest_name", taskId}},
                                   AnalyticsNetworkType::Firebase);
}

}  // namespace game
