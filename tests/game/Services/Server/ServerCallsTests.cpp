/*
 * Drives the server manager's calls against a fake game server and checks both the answers and the
 * requests that reached it. Tasks are started first and completed later by running frames, which
 * lets a test hold several calls in flight and see which wait, share a call or give up. The server
 * records requests by path, so a count of calls shows whether an answer came from the server or
 * was decided before sending. The reachability probe is tested apart, first with a scripted pinger
 * and then with a real one.
 */
#include <gtest/gtest.h>

#include "engine/core/CancellationToken.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/rpc/RpcAddress.h"
#include "game/Core/VantorServerShared/Leaderboards/LeaderboardRequestData.h"
#include "game/Core/VantorServerShared/Services/ServiceContracts.h"
#include "tests/game/Services/Server/ServerTestContext.h"

using namespace server_test_support;
using Mode = tools::FakeGameServer::Mode;

namespace {

std::string Path(std::string_view path) {
    return std::string(path);
}

}  // namespace

TEST(ServerCallsTests, CallsOfALeaderboardTypeWaitForItsGroupCallAndOtherTypesDoNot) {
    ServerTestContext context;
    context.SignIn("player-1");
    game::ServerManager& manager = context.Manager();
    // The server takes the group call but does not answer it, so the leaderboard stays marked as
    // updating while the calls below are started.
    context.server.SetMode(Path(game::ILeaderboardService::GetOrCreateCurrentGroupData), Mode::Silent);
    auto group = manager.GetCurrentLeaderboardData({"Me", "a1", "f1"}, {2, 30}, "weekly");
    EXPECT_TRUE(manager.IsLeaderboardUpdating("weekly"));
    auto points = manager.SetPoints(10, "weekly");
    auto next = manager.GetTimeOfNextLeaderboard("weekly");
    auto other = manager.SetPoints(5, "daily");
    context.world.FramesUntil([&] { return other.IsCompleted(); });
    const auto otherAnswer = other.GetResult();
    EXPECT_TRUE(otherAnswer.first);
    ASSERT_TRUE(otherAnswer.second.has_value());
    EXPECT_EQ(otherAnswer.second->YourPoints, 5.0f);
    EXPECT_FALSE(points.IsCompleted());
    // Two SetPoints calls were started but the server has seen one, the daily one: the weekly call
    // is held back on the client, not sent and left waiting for an answer.
    EXPECT_EQ(context.server.CallsTo(Path(game::ILeaderboardService::SetPoints)).size(), 1u);

    // The silent group call ends at its deadline; then the waiting calls run.
    const auto groupAnswer = context.Run(std::move(group));
    EXPECT_FALSE(groupAnswer.first);
    EXPECT_FALSE(groupAnswer.second.has_value());
    EXPECT_TRUE(context.Run(std::move(points)).first);
    const auto nextAnswer = context.Run(std::move(next));
    EXPECT_TRUE(nextAnswer.first);
    // A real answer lies in the future. The fallback for a failed call is a time close to now, so
    // this also shows that the waiting call did reach the server in the end.
    EXPECT_GT(nextAnswer.second, engine::Clock::UtcNow());
    EXPECT_FALSE(manager.IsLeaderboardUpdating("weekly"));
    const auto warnings = context.Lines(engine::LogType::Warning);
    // The group call's timeout is the one warning: the calls that waited behind it succeed and add
    // none.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("DEADLINE_EXCEEDED"), std::string::npos);

    // The request was recorded although it was never answered. The caller passed no user id, so
    // its presence in the body shows that the manager adds the signed-in player's.
    const auto sent = game::MessagePackSerializer::Deserialize<game::LeaderboardRequestDataFull>(
        context.server.CallsTo(Path(game::ILeaderboardService::GetOrCreateCurrentGroupData))[0].body);
    EXPECT_EQ(sent.Type(), "weekly");
    EXPECT_EQ(sent.UserId(), "player-1");
    EXPECT_EQ(sent.Info().Avatar, "a1");
    EXPECT_EQ(sent.Grouping().MaxWave, 30);
}

TEST(ServerCallsTests, ACancelledWaitAnswersTheFallbackWithoutACall) {
    ServerTestContext context;
    context.SignIn("player-1");
    game::ServerManager& manager = context.Manager();
    // Marks the type as updating with no group call behind it, so nothing will end the wait except
    // the cancellation further down.
    manager.MarkLeaderboardUpdating("weekly");
    engine::CancellationTokenSource source;
    auto rewards = manager.GetUnclaimedRewards("weekly", source.Token());
    auto claimed = manager.MarkLeaderboardRewardsClaimed("weekly", source.Token());
    auto next = manager.GetTimeOfNextLeaderboard("weekly", source.Token());
    // A few frames with the token still live show that the calls are really waiting; without them,
    // calls that failed at once would pass the checks after the cancel as well.
    context.world.Frames(3);
    EXPECT_FALSE(rewards.IsCompleted());
    source.Cancel();
    context.world.Frames(2);
    ASSERT_TRUE(rewards.IsCompleted() && claimed.IsCompleted() && next.IsCompleted());
    EXPECT_FALSE(rewards.GetResult().first);
    EXPECT_FALSE(claimed.GetResult());
    const auto nextAnswer = next.GetResult();
    EXPECT_FALSE(nextAnswer.first);
    EXPECT_LE((engine::Clock::UtcNow() - nextAnswer.second).Duration(), engine::TimeSpan::FromSeconds(5));
    EXPECT_EQ(context.server.Calls().size(), 1u) << "only the sign-in";
}

TEST(ServerCallsTests, UnusableWrappersAnswerTheirFailureValuesAtOnce) {
    ServerTestContext context;  // not signed in
    game::ServerManager& manager = context.Manager();
    EXPECT_FALSE(context.Run(manager.SetLeaderboardPlayerInfo({})));
    EXPECT_FALSE(context.Run(manager.GetRewardsForGroup({})).first);
    const auto next = context.Run(manager.GetTimeOfNextLeaderboard("weekly"));
    EXPECT_FALSE(next.first);
    // Even a failed answer carries a usable time and not the default DateTime, so a caller that
    // ignores the flag does not count down to the start of the calendar.
    EXPECT_NE(next.second, engine::DateTime());
    // Signed out, the mail answer is an empty list. A call that was sent and failed gives no value
    // at all, as the mail test below checks, so callers can tell the two apart.
    const auto mail = context.Run(manager.GetMailItems());
    ASSERT_TRUE(mail.has_value());
    EXPECT_TRUE(mail->empty());
    EXPECT_FALSE(context.Run(manager.ClaimMail("x")));
    EXPECT_FALSE(context.Run(manager.ActivatePromocode("x")).has_value());
    EXPECT_TRUE(context.server.Calls().empty());
}

TEST(ServerCallsTests, ConcurrentMailFetchesShareOneCallAndAFailedOneKeepsTheCache) {
    ServerTestContext context;
    context.SignIn("player-1");
    game::ServerManager& manager = context.Manager();
    // Both fetches are started before either is awaited, so the second finds the first still in
    // flight and takes its result. Awaiting the first before starting the second would not test
    // the sharing.
    auto first = manager.GetMailItems();
    auto second = manager.GetMailItems();
    const auto a = context.Run(std::move(first));
    const auto b = context.Run(std::move(second));
    ASSERT_TRUE(a.has_value() && b.has_value());
    ASSERT_EQ(a->size(), 3u);
    EXPECT_EQ(b->size(), 3u);
    EXPECT_EQ((*b)[0].UniqueId, (*a)[0].UniqueId);
    EXPECT_EQ(context.server.CallsTo(Path(game::IMailService::GetItems)).size(), 1u);
    ASSERT_TRUE((*a)[0].Items.has_value());
    EXPECT_EQ((*(*a)[0].Items)[2].grade, R"({"Tier":0,"Rarity":2,"Stars":2,"Level":3})");
    EXPECT_FALSE((*a)[1].Items.has_value());

    context.server.SetMode(Path(game::IMailService::GetItems), Mode::Fail, engine::RpcStatusCode::Internal);
    // The failed fetch answers with no value, yet the three items of the earlier fetch stay
    // readable through the cache.
    EXPECT_FALSE(context.Run(manager.GetMailItems()).has_value());
    EXPECT_EQ(manager.GetCachedMailItems().size(), 3u);
    EXPECT_EQ(context.Lines(engine::LogType::Warning).size(), 0u) << "mail failures are exceptions";

    // A claim in flight refuses a second one without a call; the cache is not changed by claims.
    const std::string id = *(*a)[0].UniqueId;
    auto claim = manager.ClaimMail(id);
    EXPECT_FALSE(context.Run(manager.ClaimMail(id)));
    EXPECT_TRUE(context.Run(std::move(claim)));
    EXPECT_FALSE(context.Run(manager.ClaimMail(id))) << "claimed already";
    // Three claims were tried and two reached the server: the first, accepted, and the last,
    // refused there as claimed already. The one made while the first was in flight was turned down
    // locally.
    EXPECT_EQ(context.server.CallsTo(Path(game::IMailService::Claim)).size(), 2u);
    EXPECT_FALSE(manager.GetCachedMailItems()[0].IsClaimed);
    EXPECT_TRUE(context.Run(manager.DeleteMail(id)));
}

TEST(ServerCallsTests, PromoCodesAreSentInLowerCaseAndAnsweredByTheirState) {
    const struct {
        const char* typed;
        game::PromocodeResponseCode code;
        std::size_t items;
    } cases[] = {
        {"SPRING2026", game::PromocodeResponseCode::Success, 2},
        {"Winter2025", game::PromocodeResponseCode::InvalidDate, 0},
        {"launch", game::PromocodeResponseCode::AlwaysActivated, 0},
        {"nope", game::PromocodeResponseCode::NotExist, 0},
    };
    ServerTestContext context;
    context.SignIn("player-with-save");
    for (const auto& c : cases) {
        const auto answer = context.Run(context.Manager().ActivatePromocode(c.typed));
        ASSERT_TRUE(answer.has_value()) << c.typed;
        EXPECT_EQ(answer->Code, c.code) << c.typed;
        // A missing item list counts as 0 here, so the refused codes pass whether the server sends
        // no list or an empty one.
        EXPECT_EQ(answer->Items ? answer->Items->size() : 0u, c.items) << c.typed;
    }
    const auto sent = context.server.CallsTo(Path(game::IPromocodeService::Activate));
    // The first request is the one typed as SPRING2026. Comparing whole bodies also fixes the
    // order of the arguments: the player id, then the code.
    EXPECT_EQ(sent[0].body,
              game::MessagePackSerializer::PackArguments(std::optional<std::string>("player-with-save"),
                                                         std::optional<std::string>("spring2026")));
}

TEST(ServerCallsTests, PlayerInfoIsSentWithAnEmptyTypeAndPrizesFindTheirPlace) {
    ServerTestContext context;
    context.SignIn("player-1");
    EXPECT_TRUE(context.Run(context.Manager().SetLeaderboardPlayerInfo({"Me", "a2", "f3"})));
    const auto info = game::MessagePackSerializer::Deserialize<game::LeaderboardRequestDataWithInfo>(
        context.server.CallsTo(Path(game::ILeaderboardService::SetPlayerInfo))[0].body);
    EXPECT_EQ(info.Type(), "");
    EXPECT_EQ(info.Info(), game::PlayerInfoShared("Me", "a2", "f3"));
    const auto prizes = context.Run(context.Manager().GetRewardsForGroup(game::Guid::NewGuid()));
    ASSERT_TRUE(prizes.first && prizes.second.has_value());
    ASSERT_NE(prizes.second->GetRewardForPlace(3), nullptr);
    EXPECT_EQ(prizes.second->GetRewardForPlace(3)->Icon, "silver");
}

TEST(ServerCallsTests, TheProbeAsksTheHostsAddressAndWaitsItsBudgetOfFrameTime) {
    // The pinged list tells apart failures that give the same answer: offline, a bad address and
    // an empty lookup stop before any ping, while a silent host is pinged once and then waited
    // for. With two addresses for localhost, only the IPv4 one is expected.
    const struct {
        const char* what;
        std::string url;
        std::vector<std::string> addresses;
        bool answers;
        bool online;
        bool expected;
        std::vector<std::string> pinged;
    } cases[] = {
        {"answers", "127.0.0.1:5000", {"127.0.0.1"}, true, true, true, {"127.0.0.1"}},
        {"localhost with two addresses",
         "localhost:5000",
         {"::1", "127.0.0.1"},
         true,
         true,
         true,
         {"127.0.0.1"}},
        {"localhost with one address", "localhost:5000", {"127.0.0.1"}, true, true, true, {"127.0.0.1"}},
        {"never answers", "127.0.0.1:5000", {"127.0.0.1"}, false, true, false, {"127.0.0.1"}},
        {"offline", "127.0.0.1:5000", {"127.0.0.1"}, true, false, false, {}},
        {"no address", "nonsense", {"127.0.0.1"}, true, true, false, {}},
        {"resolves to nothing", "127.0.0.1:5000", {}, true, true, false, {}},
    };
    // Each row gets its own context, so pings and reachability do not carry over. The settings go
    // in before the manager is first asked for.
    for (const auto& c : cases) {
        ServerTestContext context;
        context.pinger.addresses = c.addresses;
        context.pinger.answers = c.answers;
        context.config._productionUrl = c.url;
        context.world.Engine().GetPlatform().GetDevice().SetInternetReachability(
            c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                     : engine::NetworkReachability::NotReachable);
        auto probe = context.Manager().CanBeAccessed();
        int frames = 0;
        // The cap of 200 frames turns a probe that never ends into a failed assertion instead of a
        // hung test run.
        while (!probe.IsCompleted() && frames < 200) {
            context.world.Frames(1);
            ++frames;
        }
        ASSERT_TRUE(probe.IsCompleted()) << c.what;
        EXPECT_EQ(probe.GetResult(), c.expected) << c.what;
        EXPECT_EQ(context.pinger.pinged, c.pinged) << c.what;
        // One second of budget at 60 frames a second.
        if (!c.answers) {
            // 59 and not 60, which leaves one frame of slack for where the counting starts. A
            // probe that gave up early would still fail this.
            EXPECT_GE(frames, 59) << c.what;
        }
    }
}

TEST(ServerCallsTests, TheRealProbeReachesALocalServer) {
    ServerTestContext context;
    engine::Pinger pinger;
    const auto address = engine::RpcAddress::Parse(context.server.Address());
    auto resolved = pinger.Resolve("localhost");
    const auto addresses = context.Run(std::move(resolved));
    ASSERT_FALSE(addresses.empty());
    // The ping goes to the IPv4 loopback address directly, so the result does not depend on which
    // addresses localhost resolved to or in what order.
    auto request = pinger.Start("127.0.0.1", address->port, engine::TimeSpan::FromSeconds(2));
    EXPECT_TRUE(context.world.FramesUntil([&] { return request->IsDone(); }, 5));
    // The .invalid top-level domain is reserved and never resolves, so a failed lookup can be
    // provoked on any machine. It surfaces as an exception, not as an empty list.
    EXPECT_THROW(context.Run(pinger.Resolve("no-such-host.invalid")), engine::IOException);
}
