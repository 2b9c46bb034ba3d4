#pragma once

#include "engine/di/TypeList.h"

namespace game {

class FollowersLeaderboardBattlePassModule;
class IDailyWeeklyQuestModule;
class ILeaderboardModule;

// The red dot of the followers board's hub button: while the board runs, when its window was not opened
// this period, its pass has a reward to claim, or its task list has a task done or a reward to take.
class FollowersLeaderboardPoiHelper {
public:
    // The task list may be missing (no dot from it).
    FollowersLeaderboardPoiHelper(ILeaderboardModule& leaderboard, FollowersLeaderboardBattlePassModule& pass,
                                  IDailyWeeklyQuestModule* tasks = nullptr);

    bool ShouldShowPoi();

private:
    ILeaderboardModule& _leaderboard;
    FollowersLeaderboardBattlePassModule& _pass;
    IDailyWeeklyQuestModule* _tasks;
};

}  // namespace game
