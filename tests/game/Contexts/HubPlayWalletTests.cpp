#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/File.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Contexts/Support/SavedRoot.h"

// Run by ctest after the hub's play run and the second start of its installation (tests/CMakeLists.txt,
// GAME_HUB_PLAY_DATA): the coins the battle brought, whose last balance the first run's analytics
// reported, are in the wallet the second start saved. Skipped in a plain run.
TEST(HubPlayWalletTests, TheBattlesCoinsAreKeptOverASecondStart) {
    const char* folder = std::getenv("GAME_HUB_PLAY_DATA");
    if (!folder) GTEST_SKIP() << "needs the data folder of the hub's play run";
    const std::filesystem::path data = folder;

    std::int64_t lastBalance = -1;
    std::istringstream events(engine::File::ReadAllText(data / "first-run-events.jsonl"));
    for (std::string line; std::getline(events, line);) {
        if (line.empty()) continue;
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event.value("event", "") != "ResourceReceived") continue;
        const nlohmann::json& parameters = event.at("parameters");
        if (parameters.value("Resource", "") == "Coins_Res")
            lastBalance = parameters.at("CurrentBalance").get<std::int64_t>();
    }
    // The shipped wallet starts with 500 coins: the battle brought more.
    ASSERT_GT(lastBalance, 500) << "the first run reported no coins received";

    root_test_support::SavedRoot saved(data);
    root_test_support::MetaRootContext& context = saved.Context();
    EXPECT_EQ(context.Root().Resolve<game::GameResourcesModule>().Count("Coins_Res"), lastBalance);
}
