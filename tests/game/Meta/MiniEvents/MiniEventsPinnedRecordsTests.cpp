/*
 * Fills a MiniEventsModuleState with literal values and hands it to ExpectPinned of the shared
 * base. No value comes from a clock or a random source, so the record is the same on each run.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "game/Meta/MiniEvents/MiniEventsModuleState.h"
#include "tests/game/Core/App/Meta/Support/PinnedRecordsTest.h"

namespace game {
namespace {

class MiniEventsPinnedRecordsTests : public meta_test_support::PinnedRecordsTest {};

// A weekday run in its second cycle, with one step claimed, after a first event that left steps.
TEST_F(MiniEventsPinnedRecordsTests, TheModuleRecordIsWrittenAsPinned) {
    MiniEventsModuleState state;
    state.FirstEventStartDate = engine::DateTime(2024, 5, 1, 9, 30, 0, engine::DateTimeKind::Utc);
    state.StartDate = engine::DateTime(2024, 5, 6, 0, 0, 5, engine::DateTimeKind::Utc);
    state.Cycles = 1;
    state.ActiveEventId = "MiniEvent_Spring";
    state.ResultEventId = "MiniEvent_Start";
    state.FirstEventTriggered = true;
    ProgressiveTaskState claimed;
    claimed.Progress = 75;
    claimed.IsClaimed = true;
    ProgressiveTaskState next;
    next.Progress = 75;
    next.StepIndex = 1;
    // One entry per step of the task: the first is claimed, the second has StepIndex 1 and the
    // same count of 75.
    state.Progress["MiniTask_KillEnemies"] = {claimed, next};
    // An index may repeat here: a carried-over count can complete step 0 again in the following
    // cycle.
    state.PreviousEventUnclaimedTasks["MiniTask_StartRuns"] = {0, 1, 0};
    ExpectPinned(state);
}

}  // namespace
}  // namespace game
