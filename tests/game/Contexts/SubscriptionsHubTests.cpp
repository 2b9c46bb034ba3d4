#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/di/Container.h"
#include "game/Data/Locks/MonetizationLocks.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IAdBuffFreeApplier.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IAutoPlayProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ICoreTimeSpeedProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IModesAutoRewardProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Module/IdleSubscriptionsModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Contexts/Support/SavedRoot.h"

// Run by ctest after the subscriptions' hub run and its second start (tests/CMakeLists.txt,
// GAME_SUBSCRIPTIONS_DATA): the permanent speedy pass bought through the store is in the saved record
// with its first day's reward unclaimed, and it switches on what it covers. Skipped in a plain run.
TEST(SubscriptionsHubTests, TheBoughtSpeedyPassIsKeptWithItsRewardAndItsEntitlements) {
    const char* folder = std::getenv("GAME_SUBSCRIPTIONS_DATA");
    if (!folder) GTEST_SKIP() << "needs the data folder of the subscriptions' hub run";
    const std::filesystem::path data = folder;

    root_test_support::SavedRoot saved(data);
    root_test_support::MetaRootContext& context = saved.Context();
    engine::Container& root = context.Root();
    auto& module = root.Resolve<game::IdleSubscriptionsModule>();

    const auto& subscriptions = module.State().Subscriptions;
    ASSERT_TRUE(subscriptions.contains(game::SubscriptionType::SpeedyPass));
    const game::IdleSubscriptionData& pass = subscriptions.at(game::SubscriptionType::SpeedyPass);
    EXPECT_TRUE(pass.IsPermanent());
    EXPECT_EQ(pass.UnclaimedRewardsCount, 1);

    EXPECT_TRUE(root.Resolve<game::IModesAutoRewardProvider>().Active()) << "sweeps";
    EXPECT_TRUE(root.Resolve<game::IAutoPlayProvider>().Active()) << "auto play";
    EXPECT_TRUE(root.Resolve<game::IAdBuffFreeApplier>().Active()) << "free ad buffs";
    game::BySpeedyPassActive lock;
    EXPECT_TRUE(root.Resolve<game::ILocksResolver>().IsUnlocked(&lock));
    float speed = 1;
    for (const game::ICoreTimeSpeedProvider* provider : root.ResolveAll<game::ICoreTimeSpeedProvider>())
        speed = std::max(speed, provider->Speed());
    EXPECT_EQ(speed, 3.0f) << "the battle speed the speed button offers";
}
