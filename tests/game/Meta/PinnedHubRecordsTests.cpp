/*
 * Fills each of the hub's saved state records with fixed values and hands it to ExpectPinned,
 * which the shared base fixture supplies. The values are picked to exercise the forms a field can
 * take: large integers, dates, durations, enums, maps, empty lists and zero counts. Nothing
 * depends on the current time, so the written form stays the same from run to run.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "game/Meta/Calendar/LoginRewardModuleState.h"
#include "game/Meta/ChestSpeedUp/ChestSpeedUpState.h"
#include "game/Meta/IdleOfflineReward/OfflineRewardModuleState.h"
#include "game/Progress/IdleMonetization/ChestDropModifier/ChestDropModifierModuleState.h"
#include "tests/game/Core/App/Meta/Support/PinnedRecordsTest.h"

// The hub's saved records as they are written, kept beside the save folders: a change of a field name or
// a value's form shows here before a player's save stops reading.
namespace game {

namespace pinned_hub_tests {

class PinnedHubRecordsTests : public meta_test_support::PinnedRecordsTest {
protected:
    const engine::DateTime noon{2024, 5, 6, 12, 30, 0, engine::DateTimeKind::Utc};
};

TEST_F(PinnedHubRecordsTests, TheSpeedUpsWithAnEarnedAdAnd64BitFreeTicks) {
    ChestSpeedUpState speedUps;
    speedUps.IsSpeedUpAvailable = true;
    speedUps.SpeedUpsUsed = 2;
    // If a tick is 100 nanoseconds, five hours come to 180,000,000,000 ticks, which a 32-bit field
    // could not hold.
    speedUps.UsedFreeTime = 5 * engine::TimeSpan::TicksPerHour;
    ExpectPinned(speedUps);
}

TEST_F(PinnedHubRecordsTests, TheDropBoostsEnd) {
    ChestDropModifierModuleState boost;
    boost.DueTo = noon;
    ExpectPinned(boost);
}

TEST_F(PinnedHubRecordsTests, TheRadarFrozenAfterOneAdWithItsBonus) {
    OfflineRewardModuleState radar;
    radar.SavedTime = noon;
    radar.PausedPassedTime = engine::TimeSpan::FromMinutes(95);
    radar.TimeSavedFirstTime = true;
    radar.PreviousLevel = 2;
    radar.LastAdType = OfflineRewardAdType::MultiplyX3;
    // The zero count is deliberate input: an entry with nothing in it must still be written.
    radar.OfflineRewardCellState = {{"Coins_Res", 120}, {"Exp_Res", 0}};
    ExpectPinned(radar);
}

TEST_F(PinnedHubRecordsTests, TheCalendarsByIdWithClaimedAndUnclaimedDays) {
    LoginRewardModuleState login;
    // Date() drops the 12:30 of the shared time, so this entry pins a date at midnight.
    login.rewardsDailyLoginData["LoginCalendar_Main"] = {{true, false, true}, noon.Date()};
    // The opposite extreme of the entry above: no days at all and the smallest date.
    login.rewardsDailyLoginData["LoginCalendar_Event"] = {{}, engine::DateTime::MinValue};
    ExpectPinned(login);
}

}  // namespace pinned_hub_tests
}  // namespace game
