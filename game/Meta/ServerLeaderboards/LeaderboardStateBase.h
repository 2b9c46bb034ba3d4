#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/DateTime.h"
#include "game/Core/App/Meta/States/IWithVersionState.h"
#include "game/Core/App/Meta/States/StateBase.h"

namespace game {

// Where a leaderboard's period stands.
enum class LeaderboardState : std::int32_t { Inactive = 0, Completed = 1, Active = 2 };

// The player's own entry of a leaderboard as last submitted.
struct LeaderboardData {
    float playerScore = 0;
    engine::DateTime playerScoreTime;

    // Stores the player's score and when it was set.
    void SetPlayerScore(float points, engine::DateTime time) {
        playerScore = points;
        playerScoreTime = time;
    }

    template <class V>
    void Visit(V& v) {
        v("playerScore", playerScore);
        v("playerScoreTime", playerScoreTime);
    }
};

// The saved part every leaderboard shares: its seed, the player's entry, how many periods it has run and
// whether its window was opened in the current one.
class LeaderboardStateBase : public StateBase, public IWithVersionState {
public:
    std::int32_t Version() const override { return 1; }

    std::int32_t seed = 0;
    LeaderboardData leaderboard;
    std::int32_t periodCount = 0;
    bool wasOpenedInThisPeriod = false;

    template <class V>
    void Visit(V& v) {
        std::int32_t version = Version();
        v("Version", version);
        v("seed", seed);
        v("leaderboard", leaderboard);
        v("periodCount", periodCount);
        v("wasOpenedInThisPeriod", wasOpenedInThisPeriod);
    }
};

}  // namespace game
