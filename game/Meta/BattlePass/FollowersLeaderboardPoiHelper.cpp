/*
 * Decides whether the followers board's button carries its dot, from the board, its pass and an
 * optional task list.
 */
#include "game/Meta/BattlePass/FollowersLeaderboardPoiHelper.h"

#include "game/Meta/BattlePass/FollowersLeaderboardBattlePassModule.h"
#include "game/Meta/DailyWeeklyQuests/IDailyWeeklyQuestModule.h"
#include "game/Meta/ServerLeaderboards/ILeaderboardModule.h"

namespace game {

FollowersLeaderboardPoiHelper::FollowersLeaderboardPoiHelper(ILeaderboardModule& leaderboard,
                                                             FollowersLeaderboardBattlePassModule& pass,
                                                             IDailyWeeklyQuestModule* tasks)
    : _leaderboard(leaderboard), _pass(pass), _tasks(tasks) {}

bool FollowersLeaderboardPoiHelper::ShouldShowPoi() {
    // A board that is not active hides the dot, even with pass rewards still unclaimed.
    if (_leaderboard.GetState() != LeaderboardState::Active) return false;
    // The checks stop at the first that holds; the null test has to precede the task list call.
    return !_leaderboard.WasOpenedInThisPeriod() || _pass.HasUnclaimedRewards() ||
           (_tasks && _tasks->HasCompletedQuestsOrCanClaimRewards());
}

}  // namespace game
