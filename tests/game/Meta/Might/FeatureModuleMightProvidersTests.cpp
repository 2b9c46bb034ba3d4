/*
 * Checks how the might providers for artifacts, trees, golden upgrades and combat mastery turn a
 * feature's state into one number. Most tests build a provider by hand from a message broker, a
 * config and a pointer to a fake module. They then change the fake, publish a FeatureChangeEvent
 * and read the might again, because a computed share is cached until such an event arrives. The
 * last test builds the whole root instead, and checks the order of the providers and that an
 * installed module reaches its provider.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/MessageBroker.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Meta/Might/ArtifactsMightProvider.h"
#include "game/Meta/Might/CombatMasteryMightProvider.h"
#include "game/Meta/Might/GoldenUpgradeMightProvider.h"
#include "game/Meta/Might/MightService.h"
#include "game/Meta/Might/TreeProgressionMightProvider.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/game/Progress/Support/FeatureModuleFakes.h"

namespace game {
namespace {

using economy_test::FakeArtifacts;
using economy_test::FakeGoldenUpgrade;
using economy_test::FakeTree;

class FeatureModuleMightProvidersTests : public ::testing::Test {
protected:
    // A new fixture is built for each test, so providers of one test never hear events published
    // in another.
    engine::MessageBroker<FeatureChangeEvent> changes;
};

TEST_F(FeatureModuleMightProvidersTests, AttunedArtifactsCountTheirLevelAtTheirRaritysRate) {
    ArtifactsMightConfig config;
    config.SetAssetName("ArtifactsMightConfig");
    config._rarityModifiers[RarityType::Rare] = 1.5f;
    config._rarityModifiers[RarityType::Epic] = 4.0f;
    FakeArtifacts artifacts;
    artifacts.attuned = {{3, RarityType::Rare}, {2, RarityType::Epic}};
    ArtifactsMightProvider provider(changes, config, &artifacts);
    EXPECT_EQ(provider.Feature(), GameFeature::Artifacts);
    // Three Rare levels at 1.5 and two Epic levels at 4 give 4.5 + 8 = 12.5, so the level weighs
    // in and not just the number of artifacts.
    EXPECT_FLOAT_EQ(provider.GetMight(), 1.5f * 3 + 4.0f * 2);
    EXPECT_EQ(artifacts.GetAttunedArtifactsLevelsTotal(), 5);

    // The config has no Legendary modifier, so computing now would throw. Reading the old 12.5
    // shows that changing the module alone starts no new computation.
    artifacts.attuned.push_back({1, RarityType::Legendary});
    EXPECT_FLOAT_EQ(provider.GetMight(), 12.5f) << "cached until the artifacts change";
    changes.Publish(FeatureChangeEvent{GameFeature::Artifacts});
    // The event has dropped the cache, so this read meets the Legendary artifact. FAIL leaves the
    // test if nothing is thrown.
    try {
        provider.GetMight();
        FAIL() << "a rarity without a modifier must not rate";
    } catch (const engine::KeyNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "ArtifactsMightConfig has no _rarityModifiers entry for Legendary");
    }
}

TEST_F(FeatureModuleMightProvidersTests, TheTreesRateTheirWholeSpentCurrency) {
    TreeProgressionMightConfig config;
    config.ModifierPerSpentCPU = 0.5f;
    FakeTree tree;
    tree.spent = 6'000'000'000;  // past 32 bits
    TreeProgressionMightProvider provider(changes, config, &tree);
    EXPECT_EQ(provider.Feature(), GameFeature::Tree);
    // 6,000,000,000 × 0.5 = 3,000,000,000; an amount cut to 32 bits would give a smaller result.
    EXPECT_FLOAT_EQ(provider.GetMight(), 3.0e9f);
    tree.spent = 10;
    changes.Publish(FeatureChangeEvent{GameFeature::Tree});
    EXPECT_FLOAT_EQ(provider.GetMight(), 5.0f);
}

// Each golden level k up to the current one adds StatUpgradeModifier × (k + 1) × its stat upgrades,
// and from the second on also StatUpgradeModifier × (k + 1) × LevelUpModifier.
TEST_F(FeatureModuleMightProvidersTests, EveryGoldenLevelUpToTheCurrentOneAddsItsStatsAndItsLevelUp) {
    GoldenUpgradeMightConfig config;
    config.StatUpgradeModifier = 2.0f;
    config.LevelUpModifier = 10.0f;
    FakeGoldenUpgrade golden;
    golden.fullStats = 6;
    GoldenUpgradeMightProvider provider(changes, config, &golden);
    EXPECT_EQ(provider.Feature(), GameFeature::GoldenUpgrade);
    struct Case {
        std::int32_t level;
        std::int32_t currentStats;
        float might;
    };
    // At level 0 only the current stats count: 2·1·3 = 6, with no level-up part. Levels below the
    // current one use fullStats, here 6, and the current one uses currentStats.
    for (const Case& c : {Case{0, 0, 0.0f}, Case{0, 3, 6.0f},
                          // 2·1·6 + (2·2·6 + 2·2·10) + (2·3·3 + 2·3·10)
                          Case{2, 3, 12.0f + 64.0f + 78.0f}}) {
        golden.level = c.level;
        golden.currentStats = c.currentStats;
        // Without this event the second and third cases would read the cached 0 of the first.
        changes.Publish(FeatureChangeEvent{GameFeature::GoldenUpgrade});
        EXPECT_FLOAT_EQ(provider.GetMight(), c.might) << "level " << c.level;
    }
}

TEST_F(FeatureModuleMightProvidersTests, AFeatureWhoseModuleIsNotInstalledRatesZero) {
    ArtifactsMightConfig artifacts;
    TreeProgressionMightConfig tree;
    tree.ModifierPerSpentCPU = 1.0f;
    GoldenUpgradeMightConfig golden;
    golden.StatUpgradeModifier = 1.0f;
    // A null module pointer is how a provider learns that its feature is absent. The tree and
    // golden modifiers are not zero, so their 0 comes from the absent module and not from the
    // rate.
    ArtifactsMightProvider a(changes, artifacts, nullptr);
    TreeProgressionMightProvider t(changes, tree, nullptr);
    GoldenUpgradeMightProvider g(changes, golden, nullptr);
    CombatMasteryMightConfig mastery;
    CombatMasteryMightProvider m(changes, mastery, nullptr);
    for (IMightProvider* provider : std::vector<IMightProvider*>{&a, &t, &g, &m}) {
        EXPECT_EQ(provider->GetMight(), 0.0f) << engine::EnumName(provider->Feature());
        EXPECT_EQ(provider->GetMightAsString(), "0");
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The root lists every feature's provider before the service, in the rating's order, and reads a
// feature's module when one is installed.
TEST(MightProvidersInstallerTests, EveryFeaturesProviderIsInstalledInOrderAndReadsItsModule) {
    // Declared before the context, so it is destroyed after it; the registration below captures it
    // by reference.
    FakeArtifacts artifacts;
    artifacts.attuned = {{2, RarityType::Rare}};
    root_test_support::MetaRootContext context({.extra = [&artifacts](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(artifacts).As<IArtifactsModule>();
    }});
    auto& service = context.Root().Resolve<MightService>();
    EXPECT_EQ(service.GetFeaturesAffectingMight(),
              (std::vector<GameFeature>{GameFeature::Parts, GameFeature::Pets, GameFeature::Collectables,
                                        GameFeature::Artifacts, GameFeature::Tree, GameFeature::GoldenUpgrade,
                                        GameFeature::CombatMastery}));
    // The rate is read from the context's own definitions, so the expected text follows the
    // configured value: two Rare levels at that rate.
    const float rare = context.Root()
                           .Resolve<IDefinitionsProvider>()
                           .Get<ArtifactsMightConfig>(ArtifactsMightProvider::ConfigId)
                           .GetRarityModifier(RarityType::Rare);
    EXPECT_EQ(service.GetMightAsString(GameFeature::Artifacts), FormatExtensions::Prettify(rare * 2.0f));
    EXPECT_EQ(service.GetMightAsString(GameFeature::Tree), "0") << "no trees installed";
}

}  // namespace
}  // namespace game
