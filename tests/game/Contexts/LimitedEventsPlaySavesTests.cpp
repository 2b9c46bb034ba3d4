#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "game/Meta/AdRoulette/AdRouletteState.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventData.h"
#include "game/Meta/LimitedEvents/LimitedEventModule.h"
#include "game/Meta/LimitedEvents/LimitedEventState.h"
#include "tests/game/Contexts/Support/SavedRoot.h"

namespace {

// Run by ctest after the limited events' play run (tests/CMakeLists.txt, GAME_LIMITED_EVENTS_PLAY_DATA):
// the first hub after the unlock wave saved the started event, from that day, with its first phase
// reported, and the ad roulette's one spin; the second start kept the event. Skipped in a plain run.
TEST(LimitedEventsPlaySavesTests, TheFirstEventIsSavedAndKept) {
    const char* folder = std::getenv("GAME_LIMITED_EVENTS_PLAY_DATA");
    if (!folder) GTEST_SKIP() << "needs the data folder of the limited events' play run";
    const std::filesystem::path data = folder;
    std::optional<std::string> firstEvent;
    {
        root_test_support::SavedRoot afterFirst(data / "after-first");
        const auto& state = afterFirst.Root().Resolve<game::LimitedEventState>();
        EXPECT_TRUE(state.FirstEventTriggered);
        ASSERT_TRUE(state.CurrentEventId.has_value());
        EXPECT_EQ(state.EventPhaseLogged.at(1), true);
        EXPECT_EQ(state.Raffle.FieldNotOpenedItemsCount, 25);
        firstEvent = state.CurrentEventId;
        const auto& adRoulette = afterFirst.Root().Resolve<game::AdRouletteState>();
        EXPECT_EQ(adRoulette.RollsCount, 1) << "one spin of the ad roulette today";
        EXPECT_EQ(adRoulette.Roulette.TotalRolls, 1);
    }
    root_test_support::SavedRoot again(data);
    auto& events = again.Root().Resolve<game::LimitedEventModule>();
    ASSERT_NE(events.CurrentEvent(), nullptr);
    EXPECT_EQ(events.CurrentEvent()->Id(), *firstEvent);
    EXPECT_GT(events.GetRemainingTime(), engine::TimeSpan::Zero);
}

}  // namespace
