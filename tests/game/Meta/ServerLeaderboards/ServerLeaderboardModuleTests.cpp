/*
 * Runs a leaderboard board against a fake server that signs in a player, groups them, ends seasons
 * and counts what it receives. The tests start the board, let frames pass until a condition holds,
 * then compare the saved record, the server's call counts, the analytics events and the log. Two
 * times matter: frames drive the polling, while the game clock, set by hand, decides when a season
 * is over. A relaunch is played by saving the record and building a new board over it, so what was
 * not saved first is lost.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/game/Meta/ServerLeaderboards/ServerLeaderboardTestWorld.h"

using namespace leaderboard_test;
using Mode = tools::FakeGameServer::Mode;
using game::ILeaderboardService;
using game::LeaderboardState;

namespace {

// Checks the type along with the value: at() throws for a missing key and std::get throws when the
// value is held as another type, so a whole number sent as a float fails the test.
int IntOf(const meta_test_support::FakeAnalyticsProvider::Event& event, const std::string& key) {
    return std::get<std::int32_t>(event.values.at(key));
}
float FloatOf(const meta_test_support::FakeAnalyticsProvider::Event& event, const std::string& key) {
    return std::get<float>(event.values.at(key));
}

}  // namespace

TEST(ServerLeaderboardModuleTests, AFirstPollJoinsTheGroupStartsAPeriodAndReportsIt) {
    ServerLeaderboardTestWorld world;
    int resets = 0;
    auto onReset = world.board->OnReset([&] { ++resets; });
    world.Join();
    // Join waits for the period and the start score but not for the reset callback, so the reset
    // gets a wait of its own. The result is dropped because the count is checked below.
    world.Until([&] { return resets == 1; });

    EXPECT_EQ(world.State().GroupId.ToString(), FollowersGroup);
    EXPECT_EQ(world.State().GroupLeague, game::PartTier::Tier3);
    EXPECT_EQ(world.State().periodCount, 1);
    EXPECT_EQ(resets, 1);
    // The 40 comes from TestBoard::startPoints. Comparing the whole vector also shows that the
    // score was sent a single time.
    EXPECT_EQ(world.Scores(), std::vector<float>{40}) << "the start score, sent whole";
    EXPECT_TRUE(world.State().IsChanged());
    EXPECT_EQ(world.board->GetState(), LeaderboardState::Active);

    // Held by reference, so the second event sent further down shows up in the same variable.
    const auto& events = world.context.meta.Analytics().Events;
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "LeaderboardStatus");
    EXPECT_EQ(IntOf(events[0], "LeaderboardNumber"), 1) << "the status event follows the period's start";
    // The player stands fourth while the group lists three rows, so this place cannot be found by
    // searching the rows.
    EXPECT_EQ(IntOf(events[0], "Place"), 4);
    EXPECT_EQ(FloatOf(events[0], "Place1Score"), 2400);
    EXPECT_EQ(FloatOf(events[0], "Place2Score"), 800);
    EXPECT_EQ(FloatOf(events[0], "Place3Score"), 120);
    EXPECT_EQ(FloatOf(events[0], "Place10Score"), 0) << "a group of three rows";
    EXPECT_EQ(FloatOf(events[0], "Place30Score"), 0);
    EXPECT_EQ(std::get<game::AnalyticsEnum>(events[0].values.at("Status")).Name, "Active");
    EXPECT_EQ(events[0].networks, game::AnalyticsNetworkType::DefaultNetworks);

    // The time left goes as whole hours, cut toward zero.
    world.context.meta.Clock().Now =
        world.board->GroupData()->EndTime - engine::TimeSpan::FromMinutes(47 * 60 + 50);
    // 47 * 60 + 50 minutes before the end is about 47.8 hours. Rounding would report 48, cutting
    // toward zero gives the 47 expected below.
    world.board->SendAnalytics();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(IntOf(events[1], "EndTime"), 47);
}

TEST(ServerLeaderboardModuleTests, ARestartOnTheSavedGroupOnlyReportsThePlace) {
    ServerLeaderboardTestWorld world;
    world.Join();
    // The first launch must have sent its status event before the save. The count of one at the
    // end then proves that the relaunch sent none.
    world.Until([&] { return !world.context.meta.Analytics().Events.empty(); });
    world.Save();

    TestBoard& board = world.Restart();
    std::vector<int> places;
    // Subscribed before Start, so the first place reported by the new board cannot be missed.
    auto onPlace =
        board.OnPlayerPlaceUpdated().Subscribe([&](std::int32_t place) { places.push_back(place); });
    board.Start();
    world.Until([&] { return board.IsActive() && !places.empty(); });

    EXPECT_EQ(world.State().periodCount, 1);
    EXPECT_EQ(world.State().GroupId.ToString(), FollowersGroup);
    EXPECT_EQ(places, std::vector<int>{4});
    // The fake server outlives the restart and keeps its list, so the single score here is the one
    // from the first launch.
    EXPECT_EQ(world.Scores().size(), 1u) << "no start score for a group already taken";
    EXPECT_EQ(world.context.meta.Analytics().Events.size(), 1u);
}

TEST(ServerLeaderboardModuleTests, ASeasonEndsIntoItsResultAndTheClaimTakesTheNextGroup) {
    ServerLeaderboardTestWorld world;
    world.Join();
    // The season is closed on the server first, then the game clock is moved to the group's own
    // end. The wait below lets the board notice both.
    world.context.server.EndSeason("Followers");
    world.context.meta.Clock().Now = world.board->GroupData()->EndTime;

    ASSERT_TRUE(world.Until([&] { return world.board->IsSeasonFinished(); }));
    EXPECT_FALSE(world.board->IsActive()) << "the season's end disabled the board";
    EXPECT_FALSE(world.board->ShouldCheckUnclaimedRewards());
    const auto& result = *world.board->PlayerPlaceAtPreviousLeaderboard();
    // The result carries the final standing of the closed season, place 2 with 1500 points, not
    // the place 4 reported while the season ran. Place 2 also decides the prize checked below.
    EXPECT_EQ(result.MemberData.Place(), 2);
    EXPECT_EQ(result.MemberData.Score(), 1500);
    EXPECT_TRUE(result.MemberData.IsPlayer());
    ASSERT_TRUE(result.Place.has_value());
    ASSERT_EQ(result.Place->Rewards().size(), 1u);
    EXPECT_EQ(result.Place->Rewards()[0].Count, 150);
    ASSERT_NE(result.Place->Icon(), nullptr);
    EXPECT_EQ(result.Place->Icon()->name, "Prize_Silver");
    EXPECT_EQ(world.State().GroupId.ToString(), FollowersGroup) << "kept until the claim";
    EXPECT_EQ(world.State().periodCount, 1);

    // While the result waits, polls send nothing.
    const std::size_t groupCalls = world.CallsTo(ILeaderboardService::GetOrCreateCurrentGroupData);
    // No frame runs between the call and the check, so the poll has to finish at once with true.
    // IsCompleted comes first in the condition so that GetResult is not asked of a poll still
    // under way.
    auto poll = world.board->UpdateState(engine::CancellationToken());
    EXPECT_TRUE(poll.IsCompleted() && poll.GetResult());
    EXPECT_EQ(world.CallsTo(ILeaderboardService::GetOrCreateCurrentGroupData), groupCalls);

    auto claim = world.board->MarkRewardsClaimedAsync();
    // Waits for the claim and for the second period together, since a completed claim alone does
    // not show that the next group was taken.
    ASSERT_TRUE(world.Until([&] { return claim.IsCompleted() && world.State().periodCount == 2; }));
    EXPECT_TRUE(claim.GetResult());
    EXPECT_FALSE(world.board->IsSeasonFinished());
    EXPECT_EQ(world.context.server.ClaimsOf("Followers"), 1);
    EXPECT_EQ(world.State().GroupId.ToString(), NextFollowersGroup);
    // The record now holds both groups: GroupId moved on to the next season while ClaimedGroupId
    // keeps the one whose prize was granted.
    EXPECT_EQ(world.State().ClaimedGroupId.ToString(), FollowersGroup);
    world.Until([&] { return world.board->IsActive(); });
    EXPECT_TRUE(world.board->IsActive()) << "the new group's season runs";
}

TEST(ServerLeaderboardModuleTests, AClaimTheServerMissedIsReportedAgainAndNotHeldTwice) {
    ServerLeaderboardTestWorld world;
    world.Join();
    world.context.server.EndSeason("Followers");
    world.context.meta.Clock().Now = world.board->GroupData()->EndTime;
    ASSERT_TRUE(world.Until([&] { return world.board->IsSeasonFinished(); }));

    // Failing this one path leaves the group polls answering, so the test isolates a lost claim
    // from a lost connection.
    world.context.server.SetMode(Path(ILeaderboardService::ClaimRewards), Mode::Fail);
    auto claim = world.board->MarkRewardsClaimedAsync();
    ASSERT_TRUE(world.Until([&] { return claim.IsCompleted(); }));
    EXPECT_FALSE(claim.GetResult());
    // The group is recorded as claimed even though the server did not confirm it. This mark lets
    // the next launch tell a granted season from a new result; without it the prize would be
    // offered again.
    EXPECT_EQ(world.State().ClaimedGroupId.ToString(), FollowersGroup);
    // Has to come before Restart, which builds the new board's record from the saved copy and not
    // from the old board.
    world.Save();

    // The next launch: the server still offers the season the player was granted.
    world.context.server.SetMode(Path(ILeaderboardService::ClaimRewards), Mode::Answer);
    TestBoard& board = world.Restart();
    board.Start();
    // Nobody calls the claim on this launch. Reaching period 2 means the board reported the old
    // season by itself and then joined the next group.
    ASSERT_TRUE(world.Until([&] { return world.State().periodCount == 2; }));
    EXPECT_EQ(world.context.server.ClaimsOf("Followers"), 1) << "the claim reported on this launch";
    EXPECT_FALSE(board.IsSeasonFinished()) << "no second prize for the same season";
    EXPECT_EQ(world.State().GroupId.ToString(), NextFollowersGroup);
}

TEST(ServerLeaderboardModuleTests, FailedPollsBackOffAndWaitForTheResumeWhilePaused) {
    ServerLeaderboardTestWorld world;
    // Set before Start, so the very first poll fails already.
    world.context.server.SetMode(Path(ILeaderboardService::GetOrCreateCurrentGroupData), Mode::Fail);
    const double start = engine::Time::UnscaledTime();
    const std::int64_t startFrame = engine::Time::FrameCount();
    world.board->Start();
    ASSERT_TRUE(
        world.Until([&] { return world.CallsTo(ILeaderboardService::GetOrCreateCurrentGroupData) >= 4; }));
    // Waits of 0.25, 0.5 and 1 s between the four calls, not one call per frame.
    EXPECT_GE(engine::Time::UnscaledTime() - start, 1.7);
    // Four polls at one per frame would be over after a handful of frames. The waits add up to
    // 1.75 s, and the bound of 1.7 above leaves a little slack for frame timing.
    EXPECT_GE(engine::Time::FrameCount() - startFrame, 100);
    const std::size_t failed = world.CallsTo(ILeaderboardService::GetOrCreateCurrentGroupData);

    world.pause->OnApplicationPause(true);
    world.context.server.SetMode(Path(ILeaderboardService::GetOrCreateCurrentGroupData), Mode::Answer);
    // In real time, so that an answer sent would arrive.
    world.Until([] { return false; }, 2.0);
    // One further call is allowed for a poll that was already due or under way when the pause
    // arrived.
    EXPECT_LE(world.CallsTo(ILeaderboardService::GetOrCreateCurrentGroupData), failed + 1)
        << "nothing while paused";
    // The server answers again by now, so a count still at 0 shows that no group was taken up
    // during the pause.
    EXPECT_EQ(world.State().periodCount, 0);

    world.pause->OnApplicationPause(false);
    ASSERT_TRUE(world.Until([&] { return world.State().periodCount == 1; }));
    EXPECT_EQ(world.State().GroupId.ToString(), FollowersGroup);
}

TEST(ServerLeaderboardModuleTests, TheLoopPollsEveryUpdateIntervalOfGameTime) {
    ServerLeaderboardTestWorld world;
    world.Join();
    // Join has seen the first poll through, so this is the baseline for the next one.
    const std::size_t joined = world.CallsTo(ILeaderboardService::GetOrCreateCurrentGroupData);
    // The interval is 3 s. At 2.5 s no further poll may have gone out, and the 3 s allowed after
    // that cover the one that is due.
    world.context.world.Seconds(2.5);
    EXPECT_EQ(world.CallsTo(ILeaderboardService::GetOrCreateCurrentGroupData), joined);
    world.Until([&] { return world.CallsTo(ILeaderboardService::GetOrCreateCurrentGroupData) == joined + 1; },
                3);
    EXPECT_EQ(world.CallsTo(ILeaderboardService::GetOrCreateCurrentGroupData), joined + 1);
    EXPECT_EQ(world.State().periodCount, 1) << "the same group starts no period";
}

TEST(ServerLeaderboardModuleTests, AFaultInsideAPollIsLoggedAndALaterPollEnablesAgain) {
    ServerLeaderboardTestWorld world;
    world.Join();
    world.player.broken = true;
    // Slightly longer than the 3 s interval, so one poll runs into the throwing profile.
    world.context.world.Seconds(3.5);
    EXPECT_FALSE(world.board->IsActive());
    bool logged = false;
    // The message may arrive as an exception or as an error; both lists are searched and either
    // one is enough.
    for (const std::string& line : world.context.Lines(engine::LogType::Exception))
        logged = logged || line.find("the profile is broken") != std::string::npos;
    for (const std::string& line : world.context.Lines(engine::LogType::Error))
        logged = logged || line.find("the profile is broken") != std::string::npos;
    EXPECT_TRUE(logged);

    world.player.broken = false;
    // Polls at once instead of waiting out the interval. The fault must not have left the board
    // unable to be enabled again.
    world.board->UpdateState();
    EXPECT_TRUE(world.Until([&] { return world.board->IsActive(); }));
}

TEST(ServerLeaderboardModuleTests, RowsKeepTheServersOrderWithNamesShownAsTyped) {
    ServerLeaderboardTestWorld world;
    // Before Start there is no group, and each getter must answer with an empty value instead of
    // failing: no rows, no player, an inactive state and a zero time.
    EXPECT_TRUE(world.board->GetPlacesList().empty());
    EXPECT_FALSE(world.board->GetPlayerPlaceData().has_value());
    EXPECT_EQ(world.board->GetState(), LeaderboardState::Inactive);
    EXPECT_EQ(world.board->GetTimeUntilEndOfLeaderboard(), engine::TimeSpan());
    world.Join();

    const auto& rows = world.board->GetPlacesList();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Place(), 1);
    EXPECT_EQ(rows[2].Place(), 3);
    EXPECT_EQ(rows[1].Name(), "Fan Two");
    // The markup typed into the first member's name must not reach the screen as a tag, while the
    // readable part of the name survives.
    EXPECT_EQ(rows[0].Name().find("<b>"), std::string::npos) << rows[0].Name();
    EXPECT_NE(rows[0].Name().find("One"), std::string::npos);
    // The input has 30 characters and the cut comes after the 24th, the letter x.
    EXPECT_EQ(game::LeaderboardMemberWrapper::DisplayName("abcdefghijklmnopqrstuvwxyz0123"),
              "abcdefghijklmnopqrstuvwx");
    // In UTF-8 this letter takes two bytes, so a cut counted in bytes would leave 12 letters
    // instead of 24.
    EXPECT_EQ(game::LeaderboardMemberWrapper::DisplayName("ééééééééééééééééééééééééé"),
              "éééééééééééééééééééééééé")
        << "24 characters, not bytes";
    EXPECT_EQ(world.board->GetPlayerPlaceData()->Name(), "Me");
}

TEST(ServerLeaderboardModuleTests, PrizeRangesIncludeBothEnds) {
    ServerLeaderboardTestWorld world;
    world.Join();
    // The prizes may become known later than the group, and reading them too early would find no
    // prize for any place.
    world.Until([&] { return world.board->HasRewards(); });
    struct Case {
        int place;
        int count;  // 0: no prize
    };
    // Each case sits on an edge: place 1 alone, 2 and 3 as the two ends of one range, 4 and 50 as
    // the ends of the next, and 51 as the first place past the last prize.
    for (const Case& c :
         {Case{1, 300}, Case{2, 150}, Case{3, 150}, Case{4, 500}, Case{50, 500}, Case{51, 0}}) {
        SCOPED_TRACE(c.place);
        const auto prize = world.board->GetPrizeWinningPlace(c.place);
        ASSERT_EQ(prize.has_value(), c.count != 0);
        if (prize) {
            EXPECT_EQ(prize->Rewards().at(0).Count, c.count);
        }
    }
    EXPECT_EQ(world.board->GetPrizeWinningPlace(1)->Icon()->name, "Prize_Gold");
    // The sprite map of the test world holds gold and silver. A prize with an unknown icon keeps
    // its rewards and returns null, so callers have to check the pointer.
    EXPECT_EQ(world.board->GetPrizeWinningPlace(4)->Icon(), nullptr) << "an icon the map lacks";
}

TEST(ServerLeaderboardModuleTests, GetStateTurnsCompletedExactlyAtTheEnd) {
    ServerLeaderboardTestWorld world;
    world.Join();
    const engine::DateTime end = world.board->GroupData()->EndTime;
    // No frames run in this test. The state must follow from the clock at the moment it is asked,
    // not from the last poll.
    world.context.meta.Clock().Now = end - engine::TimeSpan::FromSeconds(1);
    EXPECT_EQ(world.board->GetState(), LeaderboardState::Active);
    world.context.meta.Clock().Now = end;
    EXPECT_EQ(world.board->GetState(), LeaderboardState::Completed);
    world.context.meta.Clock().Now = end + engine::TimeSpan::FromMinutes(210);
    // The time left is not clamped at zero: 210 minutes after the end it reads as minus three and
    // a half hours.
    EXPECT_EQ(world.board->GetTimeUntilEndOfLeaderboard(), -engine::TimeSpan::FromMinutes(210));
}

TEST(ServerLeaderboardModuleTests, DisposalStopsTheLoopAndEverySend) {
    ServerLeaderboardTestWorld world;
    world.Join();
    world.board->Dispose();
    // Counted after Dispose, so calls made while shutting down do not matter and whatever comes
    // later is a failure.
    const std::size_t calls = world.context.server.Calls().size();
    world.board->UpdateState();
    auto score = world.board->SetPlayerScore(99);
    // Longer than the 3 s interval, so a loop still alive would have polled by then.
    world.context.world.Seconds(4.0);
    EXPECT_EQ(world.context.server.Calls().size(), calls);
}

TEST(ServerLeaderboardModuleTests, AnUnknownSavedLeagueReadsAsTier1WithOneWarning) {
    ServerLeaderboardTestWorld world;
    // A value outside the enum, as a damaged or foreign save could hold. Restart copies it into
    // the new board's record.
    world.saved.GroupLeague = static_cast<game::PartTier>(42);
    TestBoard& board = world.Restart();
    EXPECT_EQ(board.League(), game::PartTier::Tier1);
    // Read a second time on purpose: the fallback is the same, but the warning may not be logged
    // again.
    EXPECT_EQ(board.League(), game::PartTier::Tier1);
    int warnings = 0;
    for (const std::string& line : world.context.Lines(engine::LogType::Warning))
        warnings += line.find("unknown saved league 42") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

TEST(ServerLeaderboardModuleTests, ABoardWithoutAPositiveIntervalIsRefusedNamingItsAssetAndField) {
    ServerLeaderboardTestWorld world;
    for (const float interval : {0.0f, -1.0f}) {
        // Restart lets the old board go before it builds the new one, so after the throw the world
        // holds no board. The second round works because Restart checks for that.
        world.config.updateInterval = interval;
        try {
            world.Restart();
            ADD_FAILURE() << "accepted " << interval;
        } catch (const engine::InvalidOperationException& error) {
            EXPECT_NE(std::string(error.what()).find("TestLeaderboardClientConfig"), std::string::npos);
            EXPECT_NE(std::string(error.what()).find("UpdateInterval"), std::string::npos);
        }
    }
}

TEST(ServerLeaderboardModuleTests, PrizeRecordsThatCannotBeGrantedAreDroppedFromTheirPrize) {
    economy_test::RecordsInCode records;
    // The one resource known to these definitions, which makes Nothing_Res in the cases below an
    // id that cannot be resolved.
    records.Add(game::CrystalsResource{});
    game::IDefinitionsProvider& definitions = records.Provider();
    auto reward = [](std::string id, int count) {
        game::RewardWrapperShared shared;
        shared.Type = "Resource";
        shared.ResourceId = std::move(id);
        shared.Count = count;
        return shared;
    };
    struct Case {
        game::RewardWrapperShared record;
        bool kept;
    };
    // The last constructor argument, 1000, is the largest count accepted. So 1000 stays and 1001
    // goes, as do 0, negative counts and an unknown id.
    const std::vector<Case> cases = {
        {reward("Crystals_Res", 150), true},   {reward("Crystals_Res", 1000), true},
        {reward("Crystals_Res", 0), false},    {reward("Crystals_Res", -5), false},
        {reward("Crystals_Res", 1001), false}, {reward("Nothing_Res", 10), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.ResourceId.value() + " " + std::to_string(c.record.Count));
        // The second reward is valid in each case. It must remain as the last entry whether or not
        // the record before it was dropped.
        const std::optional<std::vector<game::RewardWrapperShared>> list =
            std::vector<game::RewardWrapperShared>{c.record, reward("Crystals_Res", 7)};
        const game::LeaderboardPrizeWrapper prize("Followers", game::PartTier::Tier1, 1, list, nullptr,
                                                  definitions, 1000);
        ASSERT_EQ(prize.Rewards().size(), c.kept ? 2u : 1u) << "the rest of the prize stays";
        EXPECT_EQ(prize.Rewards().back().Count, 7);
    }
    // A prize without a list is allowed and simply has no rewards.
    const game::LeaderboardPrizeWrapper none("Followers", game::PartTier::Tier1, 1, std::nullopt, nullptr,
                                             definitions, 1000);
    EXPECT_TRUE(none.Rewards().empty());
}
