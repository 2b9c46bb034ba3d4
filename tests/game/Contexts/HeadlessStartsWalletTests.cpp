#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/File.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/PlayerInfo/PlayerInfoModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Contexts/Support/SavedRoot.h"

// Run by ctest between and after the two headless starts of one installation (tests/CMakeLists.txt,
// GAME_SAVES_DATA and GAME_SAVES_STAGE): the first start wrote a new player's wallet with the starting
// inventory and a default name, and the second start kept both. Skipped in a plain run.
TEST(HeadlessStartsTests, TheWalletAndTheNameOfTheFirstStartAreKept) {
    const char* folder = std::getenv("GAME_SAVES_DATA");
    const char* stage = std::getenv("GAME_SAVES_STAGE");
    if (!folder || !stage) GTEST_SKIP() << "needs the data folder of the headless starts";
    const std::filesystem::path data = folder;
    root_test_support::SavedRoot saved(data);
    root_test_support::MetaRootContext& context = saved.Context();
    auto& wallet = context.Root().Resolve<game::GameResourcesModule>();
    EXPECT_EQ(wallet.Count("Coins_Res"), 500);
    EXPECT_EQ(wallet.Count("Crystals_Res"), 50);
    EXPECT_EQ(wallet.Count("TicketSkip_Res"), 1);
    EXPECT_EQ(wallet.Count("TicketBossRush_Res"), 3);
    const std::string name = context.Root().Resolve<game::PlayerInfoModule>().GetPlayerName();
    EXPECT_FALSE(name.empty());

    const std::filesystem::path firstName = data / "first-start-name.txt";
    if (std::string(stage) == "first") {
        engine::File::WriteAllText(firstName, name);
    } else {
        EXPECT_EQ(name, engine::File::ReadAllText(firstName));
    }
}
