#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Guid.h"
#include "game/Meta/ServerLeaderboards/ServerLeaderboardStateBase.h"
#include "tests/game/Core/App/Meta/Support/PinnedRecordsTest.h"

// The server leaderboards' records as they are written: the group and league a restart takes up, the
// period count, the player's last score and the season whose prize was granted here.
namespace game {

namespace pinned_leaderboard_tests {

class PinnedLeaderboardRecordsTests : public meta_test_support::PinnedRecordsTest {
protected:
    template <class T>
    T Placed(PartTier league) {
        T state;
        state.periodCount = 3;
        state.wasOpenedInThisPeriod = true;
        state.leaderboard.SetPlayerScore(1050,
                                         engine::DateTime(2024, 5, 6, 12, 30, 0, engine::DateTimeKind::Utc));
        state.GroupId = engine::Guid::Parse("1b2c3d4e-5f60-4a7b-8c9d-0e1f2a3b4c5d");
        state.GroupLeague = league;
        return state;
    }
};

TEST_F(PinnedLeaderboardRecordsTests, TheByTierFollowersBoardWithAClaimedSeason) {
    auto state = Placed<ByTierFollowersServerLeaderboardState>(PartTier::Tier3);
    state.ClaimedGroupId = engine::Guid::Parse("0a1b2c3d-4e5f-4a6b-8c7d-8e9fa0b1c2d3");
    ExpectPinned(state);
}

TEST_F(PinnedLeaderboardRecordsTests, TheOtherBoardsPlacedOrNot) {
    ExpectPinned(Placed<GlobalFollowersServerLeaderboardState>(PartTier::Tier1));
    ExpectPinned(Placed<ByTierMightServerLeaderboardState>(PartTier::HardTier2));
    ExpectPinned(GlobalMightServerLeaderboardState{});
}

}  // namespace pinned_leaderboard_tests
}  // namespace game
