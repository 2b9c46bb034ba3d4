#pragma once

#include <string>

#include "engine/di/TypeList.h"
#include "game/Meta/DailyWeeklyQuests/BattlePassTaskModule.h"
#include "game/Meta/DailyWeeklyQuests/FollowersLeaderboardTaskState.h"

namespace game {

// The task list of the followers-leaderboard pass: three free and two paid-line tasks drawn from its
// configuration while the pass's season runs.
class FollowersLeaderboardTaskModule final : public BattlePassTaskModule<FollowersLeaderboardTaskState> {
public:
    using Interfaces = engine::TypeList<IModule, IDailyResettable, IResettable, ITickableWrapper>;

    FollowersLeaderboardTaskModule(LazyState<FollowersLeaderboardTaskState>& state,
                                   const BattlePassTaskConfig* config, Services services,
                                   IQuestBattlePassModule& battlePassModule, SubtractiveRandom& random);

protected:
    void TrackQuestCollected(const std::string& taskId) override;
};

}  // namespace game
