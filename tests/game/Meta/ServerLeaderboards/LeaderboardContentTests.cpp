/*
 * Checks the game's real leaderboard content, as resolved from a complete meta root context,
 * instead of configs made up by a test. It covers which boards a new player can open, the icons
 * and medal sprites they need, and the season lengths of the timed followers config. A change to
 * the shipped definitions can fail it without any change in code.
 */
#include <gtest/gtest.h>

#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Meta/BattlePass/GlobalBattlePassConfig.h"
#include "game/Meta/ServerLeaderboards/ByTierFollowersServerLeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/ByTierMightServerLeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/GlobalFollowersServerLeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/GlobalMightServerLeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/ILeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/SpriteMap.h"
#include "game/Meta/ServerLeaderboards/TimedLeaderboardConfig.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

using namespace root_test_support;

namespace game {

TEST(LeaderboardContentTests, TheShippedBoardsOpenTheFollowersBoardsToANewPlayerAndLockTheMightBoards) {
    MetaRootContext context;
    auto& root = context.Root();
    auto& followers = root.Resolve<ByTierFollowersServerLeaderboardModule>();
    auto& global = root.Resolve<GlobalFollowersServerLeaderboardModule>();
    auto& might = root.Resolve<ByTierMightServerLeaderboardModule>();
    auto& globalMight = root.Resolve<GlobalMightServerLeaderboardModule>();
    // The two tiered and the two global boards resolved above; registering another board means
    // raising this number.
    EXPECT_EQ(root.ResolveAll<ILeaderboardModule>().size(), 4u);

    EXPECT_TRUE(followers.IsLeaderboardAvailable());
    EXPECT_TRUE(global.IsLeaderboardAvailable());
    EXPECT_FALSE(might.IsLeaderboardAvailable()) << "behind a wave lock";
    EXPECT_FALSE(globalMight.IsLeaderboardAvailable());
    EXPECT_EQ(followers.Config().Resource.Id(), "Followers_Res");
    EXPECT_GT(might.Config().SendDelay, 0);
    // The four modules have different types, so each is cast to the shared base to fit in one
    // list.
    for (const ServerLeaderboardModuleCore* board :
         {static_cast<ServerLeaderboardModuleCore*>(&followers),
          static_cast<ServerLeaderboardModuleCore*>(&global),
          static_cast<ServerLeaderboardModuleCore*>(&might),
          static_cast<ServerLeaderboardModuleCore*>(&globalMight)}) {
        // Names the board in a failure, since the loop runs the same checks for each.
        SCOPED_TRACE(std::string(board->Type()));
        const auto* icon = board->LeaderboardConfig().LeaderboardResourceIcon().get();
        // Asserted first because the next check dereferences the icon.
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(icon->IsMissing());
    }

    auto& definitions = root.Resolve<IDefinitionsProvider>();
    const SpriteMap& sprites = definitions.Get<SpriteMap>();
    for (const char* name : {"gold", "silver", "bronze"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(sprites[name], nullptr);
        EXPECT_FALSE(sprites[name]->IsMissing());
    }
    EXPECT_EQ(sprites[""], nullptr);

    const auto& timed = definitions.Get<FollowersLeaderboardConfig>("FollowersLeaderboardConfig");
    EXPECT_EQ(timed.DurationDays(), 7);
    EXPECT_EQ(timed.CompletedStateDuration(), 1);
    EXPECT_EQ(timed.InactiveStateDuration(), 2);
    EXPECT_TRUE(timed.IsRepeatable());
    ASSERT_NE(timed.FirstOverride(), nullptr);
    // The override shortens the season from 7 days to 3 and has no override of its own, so the
    // chain ends after one step.
    EXPECT_EQ(timed.FirstOverride()->DurationDays(), 3);
    EXPECT_EQ(timed.FirstOverride()->FirstOverride(), nullptr) << "an asset without an override";
    EXPECT_FALSE(definitions.Get<GlobalBattlePassConfig>().AdvancedRewardsOverride.empty());
    // Kept last so that errors logged by the lookups above count as well. The message is evaluated
    // only on failure, when the list has a first line to show.
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

}  // namespace game
