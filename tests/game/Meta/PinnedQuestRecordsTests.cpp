/*
 * Builds the saved records of the daily, weekly, achievement and seven-day quests in typical and
 * edge states, and passes each to ExpectPinned from the shared base fixture. Fields a test leaves
 * alone keep their defaults, so the defaults are part of what is pinned. Between them the records
 * cover nested maps, empty lists and progress counts too large for 32 bits.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "game/Meta/DailyWeeklyQuests/DailyQuestModuleState.h"
#include "game/Meta/DailyWeeklyQuests/WeeklyQuestModuleState.h"
#include "game/Meta/SevenDaysEventQuest/LimitedSevenDaysEventQuestModuleState.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestModuleState.h"
#include "game/Meta/StreamHighlights/StreamHighlightsModuleState.h"
#include "tests/game/Core/App/Meta/Support/PinnedRecordsTest.h"

// The quests' and achievements' saved records as they are written, kept beside the save folders: a change
// of a field name or a value's form shows here before a player's save stops reading.
namespace game {

namespace pinned_quest_tests {

class PinnedQuestRecordsTests : public meta_test_support::PinnedRecordsTest {};

TEST_F(PinnedQuestRecordsTests, TheDailyListWithAClaimAMilestoneAndASeenTask) {
    DailyQuestModuleState daily;
    daily.points = 40;
    daily.gettedRewards = {20};
    daily.claimedTasks = {"Daily_Login", "Daily_StartRun_3"};
    // The kill count of 5,000,000,000 is above 4,294,967,295, the largest unsigned 32-bit value,
    // so progress has to be kept and written in 64 bits.
    daily.progresses = {{"Daily_Login", 1},
                        {"Daily_StartRun_3", 3},
                        {"Daily_WatchAd_2", 2},
                        {"Daily_KillEnemies_100", 5000000000}};
    daily.seenTasks = {"Daily_WatchAd_2"};
    ExpectPinned(daily);
}

TEST_F(PinnedQuestRecordsTests, TheWeeklyListJustReset) {
    WeeklyQuestModuleState weekly;
    // After a reset the task stays in the map with a zero, while points, rewards and claims are
    // left at their defaults.
    weekly.progresses = {{"Weekly_Login_5", 0}};
    ExpectPinned(weekly);
}

TEST_F(PinnedQuestRecordsTests, TheAchievementsWithStepsClipTimesAndARank) {
    StreamHighlightsModuleState achievements;
    // Two steps of one task share the progress of 60: step 0 is completed and claimed, step 1 is
    // still open with its flags at their defaults.
    ProgressiveTaskState first;
    first.Progress = 60;
    first.IsClaimed = true;
    first.StepIndex = 0;
    first.IsCompleted = true;
    ProgressiveTaskState second;
    second.Progress = 60;
    second.StepIndex = 1;
    // The second achievement has no steps, which pins how an empty list under a key is written.
    achievements.Progress = {{"Ach_KillEnemies", {first, second}}, {"Ach_Logins", {}}};
    achievements.TimePerTask = {{"Ach_KillEnemies", "07:05"}};
    achievements.Points = 15;
    achievements.CurrentRank = 2;
    ExpectPinned(achievements);
}

TEST_F(PinnedQuestRecordsTests, TheSevenDaysQuestOnItsSecondDay) {
    SevenDaysEventQuestModuleState quest;
    quest.startDate = engine::DateTime(2024, 5, 8, 18, 30, 0, engine::DateTimeKind::Utc);
    quest.points = 40;
    quest.gettedRewards = {40};
    // Days are counted from zero, so key 0 is the first day and key 1 below is the second.
    quest.dayClaimedTasks = {{0, {"SevenDays_Login", "SevenDays_StartRun_1"}}};
    DayEventQuestProgress first;
    first.progresses = {
        {"SevenDays_Login", 1}, {"SevenDays_StartRun_1", 1}, {"SevenDays_KillEnemies_50", 37}};
    DayEventQuestProgress second;
    second.progresses = {{"SevenDays_Login", 0}, {"SevenDays_KillEnemies_150", 5000000000}};
    quest.dayProgress = {{0, first}, {1, second}};
    quest.loggedStages = {0, 1};
    ExpectPinned(quest);
}

TEST_F(PinnedQuestRecordsTests, TheLimitedEventsSevenDaysQuestNeverStarted) {
    // The start date is left at its default here, which is what sets this record apart from a
    // running quest.
    LimitedSevenDaysEventQuestModuleState quest;
    DayEventQuestProgress first;
    first.progresses = {{"SevenDays_Login", 0}};
    quest.dayProgress = {{0, first}};
    ExpectPinned(quest);
}

}  // namespace pinned_quest_tests

}  // namespace game
