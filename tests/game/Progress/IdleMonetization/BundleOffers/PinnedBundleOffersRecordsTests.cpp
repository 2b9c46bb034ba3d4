#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "game/Progress/IdleMonetization/BundleOffers/BundleOffersState.h"
#include "tests/game/Core/App/Meta/Support/PinnedRecordsTest.h"

// The bundle offers' saved record as it is written, kept beside the save folders: a change of a field name
// or a value's form shows here before a player's save stops reading.
namespace game {
namespace {

class PinnedBundleOffersRecordsTests : public meta_test_support::PinnedRecordsTest {};

TEST_F(PinnedBundleOffersRecordsTests, EndedRunningOverriddenSegmentedAndTwoStepOffers) {
    const engine::DateTime start(2024, 5, 8, 10, 0, 0, engine::DateTimeKind::Utc);
    BundleOffersState state;
    state.shownBundleOffers = {"Bundle_Starter"};
    state.currentBundleOffers["Bundle_Crystals"] = start;
    state.lastStartTime["Bundle_Adaptive"] = start;
    state.overrideData["Bundle_Crystals"] = {"other_product", {{"Prism_Res", Grade::Rare}}};
    state.SegmentedBundleOffers["Bundle_Segmented"] = {2, start};
    state.TwoStepBundleOffers = {"Bundle_TwoStep"};
    ExpectPinned(state);
}

}  // namespace
}  // namespace game
