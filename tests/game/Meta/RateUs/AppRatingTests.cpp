#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "game/Core/App/StandIns/PlatformStandInsConfig.h"
#include "game/Meta/RateUs/AppRating.h"
#include "game/Meta/RateUs/StorePageConfig.h"
#include "tests/game/Utils/Support/LogCapture.h"
#include "tests/support/HeadlessWorld.h"

namespace game::test {
namespace {

TEST(AppRatingTests, TheStorePageOpensWhenTheReviewCannotBeShownAndTheCallbackAlwaysRuns) {
    struct Case {
        int requestError;
        int launchError;
        bool storeOpened;
    };
    // With no error the review shows and no page opens. A request error of 1 leaves no handle, and
    // a launch error of 2 fails with a handle in hand; both open the page.
    for (const Case& c : {Case{0, 0, false}, Case{1, 0, true}, Case{0, 2, true}}) {
        testing_support::HeadlessWorld world;
        PlatformStandInsConfig standIns;
        standIns.ReviewRequestError = c.requestError;
        standIns.ReviewLaunchError = c.launchError;
        StorePageConfig store;
        store.PackageIdentifier = "com.example.game";
        AppRating rating(standIns, store);
        engine::CancellationTokenSource lifetime;
        LogCapture log;
        rating.StartAsync(lifetime.Token()).Forget();
        world.Frames(2);
        EXPECT_EQ(rating.HasReviewHandle(), c.requestError == 0);
        int closed = 0;
        rating.RunReview([&] { ++closed; }).Forget();
        world.Frames(2);
        // The callback has to run exactly once in all three cases, failures included, because the
        // caller waits for it to carry on.
        EXPECT_EQ(closed, 1);
        bool opened = false;
        for (const auto& entry : log.Entries())
            opened = opened ||
                     entry.message ==
                         "Open store page https://play.google.com/store/apps/details?id=com.example.game";
        EXPECT_EQ(opened, c.storeOpened) << c.requestError << " " << c.launchError;
    }
}

}  // namespace
}  // namespace game::test
