/*
 * Checks quest rows as plain values, with no game scope behind them. The tests build rows from a
 * current and a needed count, claim them and read back both the result and the actions that ran.
 * The row order is tested through the IProgressableData comparison, which a quest list can hand to
 * a sort.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/Meta/Tasks/QuestData.h"

namespace {

using game::IProgressableData;
using game::QuestData;

// Fills in neutral values for what most tests ignore: no rewards, not locked by an ad, already
// seen and no seen action.
QuestData Row(std::string id, std::int64_t current, std::int64_t needed, bool claimed = false) {
    return QuestData(std::move(id), nullptr, 0, {current, needed}, claimed, false, true, nullptr);
}

TEST(QuestDataTests, TryClaimRunsTheClaimOnlyOnACompletedUnclaimedRow) {
    struct Case {
        std::int64_t current;
        std::int64_t needed;
        bool claimed;
        bool claims;
    };
    // Passing the target counts as completed (7 of 5), and so does a target of zero (0 of 0). A
    // claimed row refuses however far its count went.
    const std::vector<Case> cases = {
        {4, 5, false, false}, {5, 5, false, true}, {7, 5, false, true},
        {5, 5, true, false},  {0, 0, false, true}, {9, 5, true, false},
    };
    for (const Case& c : cases) {
        QuestData row = Row("Row", c.current, c.needed, c.claimed);
        int claims = 0;
        row.OnClaim().Add([&claims] { ++claims; });
        EXPECT_EQ(row.TryClaim(), c.claims) << c.current << "/" << c.needed << " claimed " << c.claimed;
        EXPECT_EQ(claims, c.claims ? 1 : 0);
        // A row is a snapshot: the claim leaves it as it was.
        EXPECT_EQ(row.IsClaimed(), c.claimed);
    }
    // Without a claim action a claimable row still claims.
    QuestData bare = Row("Bare", 1, 1);
    EXPECT_TRUE(bare.TryClaim());
}

TEST(QuestDataTests, ClaimActionsRunInTheOrderTheyWereAdded) {
    QuestData row = Row("Row", 1, 1);
    std::string order;
    row.OnClaim().Add([&order] { order += "module "; });
    row.OnClaim().Add([&order] { order += "window"; });
    ASSERT_TRUE(row.TryClaim());
    EXPECT_EQ(order, "module window");
}

TEST(QuestDataTests, RowsOrderReadyStartedNotStartedThenClaimedAndByTheirTarget) {
    std::vector<QuestData> rows;
    rows.push_back(Row("claimed", 3, 3, true));
    rows.push_back(Row("ten", 0, 10));
    rows.push_back(Row("five", 0, 5));
    rows.push_back(Row("started", 2, 50));
    rows.push_back(Row("ready", 8, 8));
    rows.push_back(Row("startedSmall", 1, 4));
    std::vector<const IProgressableData*> sorted;
    for (const QuestData& row : rows) sorted.push_back(&row);
    // A three-way result turned into a sort predicate by "< 0". Among started rows the smaller
    // target goes first, not the larger share done: 1 of 4 comes before 2 of 50.
    std::sort(sorted.begin(), sorted.end(), [](const IProgressableData* x, const IProgressableData* y) {
        return IProgressableData::CompareProgressableByProgress(*x, *y) < 0;
    });
    std::vector<std::string> ids;
    for (const IProgressableData* row : sorted) ids.push_back(row->Id());
    EXPECT_EQ(ids, (std::vector<std::string>{"ready", "startedSmall", "started", "five", "ten", "claimed"}));
    // A row must compare equal to itself, or the predicate would break the strict ordering
    // std::sort relies on.
    EXPECT_EQ(IProgressableData::CompareProgressableByProgress(rows[1], rows[1]), 0);
}

TEST(QuestDataTests, TheCompletionOrderPutsReadyRowsFirstAndClaimedOnesLast) {
    EXPECT_EQ(IProgressableData::GetOrderByCompletion(Row("ready", 2, 2)), -1);
    EXPECT_EQ(IProgressableData::GetOrderByCompletion(Row("open", 1, 2)), 0);
    EXPECT_EQ(IProgressableData::GetOrderByCompletion(Row("claimed", 2, 2, true)), 1);
}

TEST(QuestDataTests, TheSeenActionGivenAtConstructionIsTheRowsOwn) {
    int seen = 0;
    // Ad lock on and seen off, the reverse of what Row passes, so swapped constructor flags would
    // show here.
    QuestData row("Row", nullptr, 3, {0, 1}, false, true, false, [&seen] { ++seen; });
    row.OnSeen().Invoke();
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(row.LockedByAd());
    EXPECT_FALSE(row.IsSeen());
    EXPECT_EQ(row.RewardCount(), 3);
}

}  // namespace
