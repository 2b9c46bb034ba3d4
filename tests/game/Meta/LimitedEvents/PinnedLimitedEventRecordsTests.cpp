/*
 * Each test fills a saved state with fixed values and hands it to ExpectPinned, inherited from the
 * shared fixture, which does the comparing. No clock, schedule or random draw takes part, so a
 * mismatch points to the written form or to the values set here.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "game/Meta/AdRoulette/AdRouletteState.h"
#include "game/Meta/LimitedEvents/LimitedEventState.h"
#include "tests/game/Core/App/Meta/Support/PinnedRecordsTest.h"

// The limited events' saved record as it is written, kept beside the save folders: a change of a field
// name or a value's form shows here before a player's save stops reading.
namespace game {
namespace {

class PinnedLimitedEventRecordsTests : public meta_test_support::PinnedRecordsTest {};

TEST_F(PinnedLimitedEventRecordsTests, TheRunningEventWithItsRouletteRaffleAndPhases) {
    LimitedEventState state;
    state.FirstEventTriggered = true;
    state.CurrentEventId = "LimitedEvent_Frost";
    state.CurrentEventStartDate = engine::DateTime(2026, 12, 20, engine::DateTimeKind::Utc);
    state.Roulette.TotalRolls = 12;
    state.Roulette.PityCounter = 3;
    state.Roulette.CollectedFixedRewards = {true, false};
    state.Roulette.GuaranteeCount = 1;
    state.SkipRollAnimation = true;
    state.Raffle.TotalTries = 4;
    state.Raffle.FieldNotOpenedItemsCount = 2;
    state.Raffle.FieldCount = 1;
    state.Raffle.NextSuperRewardIndex = 1;
    // The field is optional, so the grid has to be created before its cells are set. Its sides
    // differ, which makes swapped dimensions show in the record, and the two cells set next are
    // the first and the last of the grid.
    state.Raffle.FieldState.emplace(2, 3);
    (*state.Raffle.FieldState)(0, 0) = 4;
    (*state.Raffle.FieldState)(1, 2) = 0;
    state.AwaitingResultDisplay = true;
    state.ResultEventId = "LimitedEvent_Pirates";
    state.EventPhaseLogged[1] = true;
    state.ToyHammerGuideShown = true;
    state.RemindState.RewardSetIndex = 2;
    state.RemindState.RewardsIndexList = std::vector<std::int32_t>{1, 0};
    ExpectPinned(state);
}

TEST_F(PinnedLimitedEventRecordsTests, TheAdRouletteWithItsWheelAndTheDaysSpins) {
    AdRouletteState state;
    state.Roulette.TotalRolls = 7;
    state.Roulette.PityCounter = 2;
    state.Roulette.CollectedFixedRewards = {true};
    state.RollsCount = 2;
    state.SkipRollAnimation = true;
    state.LastRewardsVersion = 1;
    ExpectPinned(state);
}

}  // namespace
}  // namespace game
