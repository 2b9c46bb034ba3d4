/*
 * Checks the rules of the battle pass level list as direct function calls, with no pass module
 * involved: where the list scrolls, which row counts as last opened, and what a tap does. The
 * scroll test builds a ten-row list from three counts, while the other two tests pass bare indexes
 * and flags. Indexes count from 0 and levels from 1, so index 4 is level 5.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/Meta/BattlePass/BattlePassListLogic.h"
#include "game/Meta/BattlePass/BattlePassStep.h"

namespace game {

namespace {

using Action = BattlePassListLogic::TapAction;

// Ten levels at indexes 0 to 9: `open` leading levels open, the Free rewards of the first `freeClaimed`
// claimed, and the paid tracks of the first `paidClaimed`.
struct ListOfTen {
    ListOfTen(int open, int freeClaimed, int paidClaimed = 0) {
        for (int i = 0; i < 10; ++i) {
            steps[i].level = i + 1;
            records[i].isLevelUnlocked = i < open;
            records[i].freeClaimed = i < freeClaimed;
            records[i].battlePassClaimed = i < paidClaimed;
            records[i].superBattlePassClaimed = i < paidClaimed;
            // The items point into the two arrays of this same object, so a ListOfTen must be used
            // where it was built: the items of a copy would still point into the source.
            items.emplace_back(&steps[i], &records[i]);
        }
    }
    BattlePassStep steps[10];
    BattlePassLevelRewardData records[10];
    std::vector<BattlePassStepItem> items;
};

}  // namespace

TEST(BattlePassListLogicTests, TheListScrollsTwoRowsAboveTheFirstRewardStillToClaim) {
    struct Case {
        int open, freeClaimed, paidClaimed;
        bool battlePass, superBattlePass;
        int target;
    };
    // In {6, 6, 3, false, true, 3} the super rewards at indexes 0 to 2 are claimed, so index 3
    // comes first although its free reward is taken. A track that is not owned is left out: {6, 6,
    // 0, false, false, 5} ignores the unclaimed paid rewards.
    const Case cases[] = {
        {6, 4, 0, false, false, 4},  // free rewards of levels 1-4 claimed: level 5
        {6, 4, 0, true, false, 0},   // the bought track's rewards are all unclaimed
        {6, 6, 0, false, false, 5},  // everything open claimed: the last open level
        {6, 6, 6, true, true, 5},     {6, 6, 3, false, true, 3},  // the super track from level 4 on
        {0, 0, 0, true, true, 0},                                 // the first level closed
        {10, 10, 0, false, false, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.open << " open, " << c.freeClaimed << " free claimed");
        ListOfTen list(c.open, c.freeClaimed, c.paidClaimed);
        EXPECT_EQ(BattlePassListLogic::IndexOfFirstUnclaimedRewardOrLastOpenedLevel(list.items, c.battlePass,
                                                                                    c.superBattlePass),
                  c.target);
    }
    EXPECT_EQ(BattlePassListLogic::IndexOfFirstUnclaimedRewardOrLastOpenedLevel({}, true, true), 0);
    // Two rows are taken off and the result stops at 0: 4 gives 2, while 1 would give -1 and gives
    // 0.
    EXPECT_EQ(BattlePassListLogic::ScrollIndex(4), 2);
    EXPECT_EQ(BattlePassListLogic::ScrollIndex(1), 0);
}

TEST(BattlePassListLogicTests, TheLastOpenRowCarriesItsMarksAndHalfProgressOnlyBeforeTheEnd) {
    EXPECT_TRUE(BattlePassListLogic::IsLastOpened(5, 5));
    EXPECT_FALSE(BattlePassListLogic::IsLastOpened(4, 5));
    // The arguments are the row's index, the last open index and the row count; index 9 of 10 has
    // no row after it.
    EXPECT_TRUE(BattlePassListLogic::ShowsHalfProgress(5, 5, 10));
    EXPECT_FALSE(BattlePassListLogic::ShowsHalfProgress(9, 9, 10)) << "the last row";
    EXPECT_FALSE(BattlePassListLogic::ShowsHalfProgress(4, 5, 10));
}

TEST(BattlePassListLogicTests, ATapClaimsInformsOrOffersThePurchaseByTheLevelsState) {
    struct Case {
        bool open, purchased, claimed;
        RewardContentsType type;
        bool canShowPurchase;
        Action action;
    };
    // A closed level shows its info even with the track bought. On an open level with nothing to
    // claim or buy, the reward type decides: a Part still shows its info, a Resource does nothing.
    const Case cases[] = {
        {false, true, false, RewardContentsType::Resource, true, Action::ShowInfo},
        {true, true, false, RewardContentsType::Resource, false, Action::ClaimTrack},
        {true, true, true, RewardContentsType::Part, false, Action::ShowInfo},
        {true, true, true, RewardContentsType::Resource, false, Action::Nothing},
        {true, false, false, RewardContentsType::Resource, true, Action::ShowPurchase},
        {true, false, false, RewardContentsType::Part, false, Action::ShowInfo},
        {true, false, false, RewardContentsType::Resource, false, Action::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.open << c.purchased << c.claimed << static_cast<int>(c.type));
        EXPECT_EQ(BattlePassListLogic::OnTap(c.open, c.purchased, c.claimed, c.type, c.canShowPurchase),
                  c.action);
    }
}

}  // namespace game
