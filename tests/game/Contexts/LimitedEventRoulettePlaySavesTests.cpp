#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/Meta/Calendar/LoginRewardModule.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventsConfig.h"
#include "game/Meta/LimitedEvents/LimitedEventModule.h"
#include "game/Meta/LimitedEvents/LimitedEventState.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Contexts/Support/SavedRoot.h"

namespace {

// Run by ctest after the event roulette's play run (tests/CMakeLists.txt,
// GAME_LIMITED_EVENT_ROULETTE_PLAY_DATA): the login ladder's first day claimed from the event window and
// the spin made in its roulette are saved and still there after a second start, the spin paid with one
// of the day's two event spins. Skipped in a plain run.
TEST(LimitedEventRoulettePlaySavesTests, TheSpinIsSavedAndKept) {
    const char* folder = std::getenv("GAME_LIMITED_EVENT_ROULETTE_PLAY_DATA");
    if (!folder) GTEST_SKIP() << "needs the data folder of the event roulette's play run";
    const std::filesystem::path data = folder;
    root_test_support::SavedRoot saved(data);
    root_test_support::MetaRootContext& context = saved.Context();
    auto& events = context.Root().Resolve<game::LimitedEventModule>();
    ASSERT_NE(events.CurrentEvent(), nullptr);
    const auto& state = context.Root().Resolve<game::LimitedEventState>();
    EXPECT_TRUE(state.FirstEventTriggered);
    EXPECT_EQ(state.Roulette.TotalRolls, 1);
    ASSERT_NE(events.RouletteResource(), nullptr);
    EXPECT_EQ(context.Root().Resolve<game::GameResourcesModule>().Count(*events.RouletteResource()), 1);
    const game::LoginRewardConfig* ladder = events.Config().LoginRewardConfig.TryGet();
    ASSERT_NE(ladder, nullptr);
    EXPECT_TRUE(context.Root().Resolve<game::LoginRewardModule>().GetRewardState(*ladder, 0).second)
        << "the first day is claimed";
}

}  // namespace
