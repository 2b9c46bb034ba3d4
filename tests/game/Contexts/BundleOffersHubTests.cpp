#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/di/Container.h"
#include "game/Progress/IdleMonetization/BundleOffers/BundleOffersModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Contexts/Support/SavedRoot.h"

// Run by ctest after the bundle offers' hub run and its second start (tests/CMakeLists.txt,
// GAME_BUNDLE_OFFERS_DATA): the welcome offer bought through the store is ended for good in the saved
// record, and neither it nor anything else is running. Skipped in a plain run.
TEST(BundleOffersHubTests, TheBoughtWelcomeOfferIsEndedForGoodInTheSavedRecord) {
    const char* folder = std::getenv("GAME_BUNDLE_OFFERS_DATA");
    if (!folder) GTEST_SKIP() << "needs the data folder of the bundle offers' hub run";
    const std::filesystem::path data = folder;

    root_test_support::SavedRoot saved(data);
    root_test_support::MetaRootContext& context = saved.Context();
    auto& module = context.Root().Resolve<game::BundleOffersModule>();

    const game::BundleOffersState& state = module.State();
    EXPECT_TRUE(state.shownBundleOffers.contains("Bundle_Starter"));
    EXPECT_TRUE(state.currentBundleOffers.empty());
    EXPECT_TRUE(module.GetActiveBundleOffers(true).empty()) << "nothing else is open to a new player";
}
