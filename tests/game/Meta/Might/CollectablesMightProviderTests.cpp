/*
 * Tests the might that collected pieces add. The provider sums a geometric series for each
 * collection and keeps the result until a change of the Collectables feature is published. Tests
 * set levels on the module directly, so they must publish that change themselves before a new
 * total shows.
 */
#include <gtest/gtest.h>

#include "engine/messaging/MessageBroker.h"
#include "game/Meta/Might/CollectablesMightProvider.h"
#include "game/Progress/Equipment/Collectables/CollectablesModule.h"

namespace game {
namespace {

class CollectablesMightProviderTests : public ::testing::Test {
protected:
    // The provider is already constructed when these values are set, so it has to read the config
    // later, when might is asked for.
    CollectablesMightProviderTests() {
        config.BaseValue = 10;
        config.Multiplier = 2;
    }

    engine::MessageBroker<FeatureChangeEvent> changes;
    CollectablesMightConfig config;
    CollectablesModule collectables;
    CollectablesMightProvider provider{changes, config, collectables};
};

TEST_F(CollectablesMightProviderTests, EachCollectionAddsItsPiecesAsAGeometricSeries) {
    EXPECT_FLOAT_EQ(provider.GetMight(), 0) << "nothing collected";
    EXPECT_EQ(provider.Feature(), GameFeature::Collectables);
    collectables.SetLevel("Halloween", 3);    // 10 + 20 + 40
    collectables.SetLevel("Pirates", 1);      // 10
    collectables.CollectablesSetLvl("Rave");  // seen, nothing collected
    changes.Publish(FeatureChangeEvent{GameFeature::Collectables});
    EXPECT_FLOAT_EQ(provider.GetMight(), 80);
    EXPECT_EQ(provider.GetMightAsString(), "80");
}

TEST_F(CollectablesMightProviderTests, TheShareIsKeptUntilTheCollectablesChange) {
    collectables.SetLevel("Halloween", 1);
    const float before = provider.GetMight();
    // At level 2 the series is 10 + 20 = 30, but the kept 10 must survive the Pets change.
    collectables.SetLevel("Halloween", 2);
    changes.Publish(FeatureChangeEvent{GameFeature::Pets});
    EXPECT_FLOAT_EQ(provider.GetMight(), before) << "another feature's change keeps it";
    changes.Publish(FeatureChangeEvent{GameFeature::Collectables});
    EXPECT_FLOAT_EQ(provider.GetMight(), 30);
}

}  // namespace
}  // namespace game
