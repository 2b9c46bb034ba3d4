/*
 * Checks that a change of the player's name, avatar or frame sends all three to the server as they
 * stand at that moment. The fixture joins a signed-in fake server to real player and customization
 * modules; the test changes one value at a time and reads back the requests the server recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Core/VantorServerShared/Leaderboards/LeaderboardRequestData.h"
#include "game/Core/VantorServerShared/Serialization/MessagePackSerializer.h"
#include "game/Core/VantorServerShared/Services/ServiceContracts.h"
#include "game/Data/DefaultNamesConfig.h"
#include "game/Data/Poi/PoiShowModule.h"
#include "game/Progress/Customization/CustomizationModule.h"
#include "game/Progress/PlayerInfo/PlayerInfoInstaller.h"
#include "game/Progress/PlayerInfo/PlayerInfoModule.h"
#include "game/Services/Server/ServerHelper.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/game/Services/Server/ServerTestContext.h"

namespace game::test {
namespace {

class ServerHelperTests : public ::testing::Test {
protected:
    ServerHelperTests() {
        // The names and the hook that registers them have to be set before Build, which makes the
        // container that the player module is resolved from.
        names.defaultNames = {"Iron Seat"};
        scope.Extra = [this](engine::ContainerBuilder& builder) { builder.RegisterInstance(names); };
        scope.Build({&PlayerInfoInstaller::InstallPlayerInfo, [](const FeatureRows& rows) {
                         PlayerInfoInstaller::InstallPlayerInfo(rows.At<PoiShowModule>());
                     }});
        server.SignIn("player-1");
        players = &scope.Resolve<PlayerInfoModule>();
        players->SetPlayerName("Chair Lord");
        // These values are set before a helper exists, so they form the starting trio and must not
        // cause a request themselves.
        customization.CurrentAvatar.SetValue({"avatar_1"});
        customization.CurrentFrame.SetValue({"frame_1"});
    }
    // Returns everything sent since the fixture was made, not just what is new, so the expected
    // lists grow from one entry to three.
    std::vector<PlayerInfoShared> Sent() {
        server.world.Frames(3);
        // The condition is never true, so this runs for the full limit. Stopping at the first
        // request would miss a second, unwanted one.
        server.world.FramesUntil([] { return false; }, 0.3);
        std::vector<PlayerInfoShared> sent;
        for (const auto& call : server.server.CallsTo(std::string(ILeaderboardService::SetPlayerInfo)))
            sent.push_back(
                MessagePackSerializer::Deserialize<LeaderboardRequestDataWithInfo>(call.body).Info());
        return sent;
    }

    // Members are destroyed in reverse order: the scope, which refers to the names and owns what
    // the players pointer refers to, goes before the names do.
    server_test_support::ServerTestContext server;
    DefaultPlayerNamesConfig names;
    economy_test::EconomyScope scope;
    CustomizationModule customization;
    PlayerInfoModule* players = nullptr;
};

TEST_F(ServerHelperTests, EachLaterChangeSendsTheTrioAsItIsThenAndNothingAfterDisposal) {
    ServerHelper helper(server.Manager(), customization, *players);
    EXPECT_TRUE(Sent().empty());  // nothing at creation

    customization.CurrentAvatar.SetValue({"avatar_2"});
    EXPECT_EQ(Sent(), (std::vector<PlayerInfoShared>{{"Chair Lord", "avatar_2", "frame_1"}}));
    customization.CurrentFrame.SetValue({"frame_9"});
    // Calls in flight together may reach the server in either order: one change at a time.
    EXPECT_EQ(Sent().size(), 2u);
    players->SetPlayerName("Seat Queen");
    EXPECT_EQ(Sent(), (std::vector<PlayerInfoShared>{{"Chair Lord", "avatar_2", "frame_1"},
                                                     {"Chair Lord", "avatar_2", "frame_9"},
                                                     {"Seat Queen", "avatar_2", "frame_9"}}));

    helper.Dispose();
    customization.CurrentAvatar.SetValue({"avatar_3"});
    players->SetPlayerName("Nobody");
    // Still the three earlier requests: neither change after Dispose added one.
    EXPECT_EQ(Sent().size(), 3u);
}

}  // namespace
}  // namespace game::test
