#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "game/Meta/CustomMetaPopUps/CustomMetaPopUpsState.h"
#include "game/Meta/ModePopUp/ModePopUpState.h"
#include "tests/game/Core/App/Meta/Support/PinnedRecordsTest.h"

// The hub pop-ups' saved records as they are written, kept beside the save folders: a change of a field
// name or a value's form shows here before a player's save stops reading.
namespace game {
namespace {

class PinnedPopUpRecordsTests : public meta_test_support::PinnedRecordsTest {};

TEST_F(PinnedPopUpRecordsTests, TheModeAnnouncementsByMode) {
    ModePopUpState state;
    state.Data[LevelMode::Hard].IsShown = true;
    ExpectPinned(state);
}

TEST_F(PinnedPopUpRecordsTests, TheEventReminderWithItsPeriodAndTheDaysRoll) {
    CustomMetaPopUpsState state;
    auto& reminder = state.EventRemindPopUpControllerState;
    reminder.DontShowToday = false;
    reminder.DayResetChecked = true;
    reminder.RewardSetIndex = 1;
    reminder.RewardsIndexList = {0, 2};
    reminder.EndDate = engine::DateTime(2024, 5, 9, 12, 0, 0, engine::DateTimeKind::Utc);
    reminder.CurrentDataId = "EventRemindPopUp_DailyVisit";
    ExpectPinned(state);
}

}  // namespace
}  // namespace game
