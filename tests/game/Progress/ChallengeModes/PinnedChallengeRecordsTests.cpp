#include <gtest/gtest.h>

#include "game/Progress/ChallengeModes/AdModesModuleState.h"
#include "game/Progress/ChallengeModes/ChallengeStatisticState.h"
#include "tests/game/Core/App/Meta/Support/PinnedRecordsTest.h"

// The challenge modes' saved records as they are written, kept beside the save folders: a change of a
// field name or a value's form shows here before a player's save stops reading.
namespace game {
namespace {

class PinnedChallengeRecordsTests : public meta_test_support::PinnedRecordsTest {};

TEST_F(PinnedChallengeRecordsTests, TheBestLevelsAndFirstClearFlagsByMode) {
    ChallengeStatisticState state;
    state.Data[LevelMode::BossRush].MaxPassedLvl = 3;
    state.Data[LevelMode::BossRush].RewardsCollected = {{1, true}, {3, false}};
    state.Data[LevelMode::GoldRush] = ChallengeState{};
    ExpectPinned(state);
}

TEST_F(PinnedChallengeRecordsTests, TheAdsWatchedTodayByKey) {
    AdModesModuleState state;
    state.AdCount = {{"BossRush", 2}, {"CollabModeReRollEffect", 1}};
    ExpectPinned(state);
}

}  // namespace
}  // namespace game
