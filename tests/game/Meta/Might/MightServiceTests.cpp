/*
 * Checks the might service, which adds up the shares of its providers, together with the config
 * lookups and the view that shows the total. The fixture wires three counting providers and a
 * service to real message brokers. A published FeatureChangeEvent makes the matching provider drop
 * its cached share, and the service then announces a MightChangedEvent to its readers. The tests
 * follow that path by changing a provider's value, publishing the change, and comparing the total
 * with the number of computations. The order of subscription matters, since the service must
 * announce only after the providers have dropped their caches.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/messaging/MessagingRegistration.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Meta/Might/ArtifactsMightConfig.h"
#include "game/Meta/Might/CollectablesMightConfig.h"
#include "game/Meta/Might/EquipmentMightConfig.h"
#include "game/Meta/Might/GoldenUpgradeMightConfig.h"
#include "game/Meta/Might/MightConfig.h"
#include "game/Meta/Might/MightProviderBase.h"
#include "game/Meta/Might/MightService.h"
#include "game/Meta/Might/MightView.h"
#include "game/Meta/Might/PetMightConfig.h"
#include "game/Meta/Might/TreeProgressionMightConfig.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/game/Progress/Support/EconomyWorld.h"
#include "tests/support/HeadlessWorld.h"

namespace game {

namespace might_tests {

// A share of a set value, counting its computations.
class CountingProvider final : public MightProviderBase<PetMightConfig> {
public:
    CountingProvider(engine::ISubscriber<FeatureChangeEvent>& changes, const PetMightConfig& config,
                     GameFeature feature, float share)
        : MightProviderBase(changes, config), value(share), _feature(feature) {}

    GameFeature Feature() const override { return _feature; }

    // Tests write this directly; a new value stays out of the might until a change of this feature
    // drops the cached share.
    float value;
    bool fail = false;
    int computed = 0;

protected:
    float CalculateMight() override {
        // Counted before the possible throw, so a failed computation counts too.
        ++computed;
        if (fail) throw std::runtime_error("share failed");
        return value;
    }

private:
    GameFeature _feature;
};

}  // namespace might_tests

using namespace might_tests;

class MightServiceTests : public ::testing::Test {
protected:
    MightServiceTests() {
        // Set before Build runs, so that the brokers resolved further down are registered.
        scope.Extra = [this](engine::ContainerBuilder& builder) {
            world.Register(builder);
            engine::RegisterMessageBrokers<FeatureChangeEvent, MightChangedEvent>(
                builder, engine::MessageBrokerOptions{});
        };
        scope.Build(economy_test::EconomyWorld::WalletAndLocks());
        auto& changes = scope.Resolve<engine::ISubscriber<FeatureChangeEvent>>();
        // As the installer orders them: the providers subscribe before the service.
        parts = std::make_unique<CountingProvider>(changes, petConfig, GameFeature::Parts, 16777216.0f);
        pets = std::make_unique<CountingProvider>(changes, petConfig, GameFeature::Pets, 1.0f);
        tree = std::make_unique<CountingProvider>(changes, petConfig, GameFeature::Tree, 1.0f);
        service =
            std::make_unique<MightService>(std::vector<IMightProvider*>{parts.get(), pets.get(), tree.get()},
                                           changes, scope.Resolve<engine::IPublisher<MightChangedEvent>>(),
                                           scope.Resolve<LocksResolver>(), mightConfig);
    }
    ~MightServiceTests() override {
        // The service goes first, then the providers it points to. Members are destroyed in
        // reverse order of declaration, so the scope with the brokers outlives them all.
        service->Dispose();
        for (CountingProvider* provider : {parts.get(), pets.get(), tree.get()}) provider->Dispose();
    }

    void Change(GameFeature feature) {
        scope.Resolve<engine::IPublisher<FeatureChangeEvent>>().Publish(FeatureChangeEvent{feature});
    }

    economy_test::EconomyScope scope;
    // Takes the scope declared just above, so the two must keep this order.
    economy_test::EconomyWorld world{scope, 4};
    PetMightConfig petConfig;
    MightConfig mightConfig;
    std::unique_ptr<CountingProvider> parts, pets, tree;
    std::unique_ptr<MightService> service;
};

TEST_F(MightServiceTests, TheTotalAddsTheSharesInProviderOrderInSinglePrecision) {
    // Each 1 added to 2^24 is lost in single precision; a wider sum would give 16777218.
    EXPECT_EQ(service->GetMight(), 16777216.0f);
    EXPECT_EQ(service->GetMightAsString(), "16.8M");
    EXPECT_EQ(service->GetFeaturesAffectingMight(),
              (std::vector<GameFeature>{GameFeature::Parts, GameFeature::Pets, GameFeature::Tree}));
}

TEST_F(MightServiceTests, AFeatureChangeDropsOnlyThatSharesCacheAndAnnouncesTheNewTotal) {
    // The handler reads the total while the event is being delivered, so a share still cached at
    // that moment would show up as an old number.
    std::vector<float> seen;
    auto subscription = scope.Resolve<engine::ISubscriber<MightChangedEvent>>().Subscribe(
        [&](const MightChangedEvent&) { seen.push_back(service->GetMight()); });
    ASSERT_EQ(service->GetMight(), 16777216.0f);
    EXPECT_EQ(service->GetMight(), 16777216.0f);
    EXPECT_EQ(parts->computed, 1) << "cached between changes";

    // Both values change but only Parts is announced, so the total is 100 + 1 + 1 = 102 and not
    // 121.
    parts->value = 100.0f;
    pets->value = 20.0f;
    Change(GameFeature::Parts);
    // The reader inside the announcement already sees the new parts share, and the old pets one.
    EXPECT_EQ(seen, (std::vector<float>{102.0f}));
    EXPECT_EQ(parts->computed, 2);
    EXPECT_EQ(pets->computed, 1);
    EXPECT_EQ(service->GetMightAsString(GameFeature::Parts), "100");
}

TEST_F(MightServiceTests, AChangeOfAFeatureWithoutAProviderAnnouncesButKeepsEveryShare) {
    // A reference to the list of published events, so it also shows those published after this
    // line.
    auto& announced = scope.Published<MightChangedEvent>();
    service->GetMight();
    Change(GameFeature::Rarity);
    EXPECT_EQ(announced.size(), 1u);
    service->GetMight();
    // Three is one computation per provider, all from the first read; the second read added none.
    EXPECT_EQ(parts->computed + pets->computed + tree->computed, 3);
    EXPECT_EQ(service->GetMightAsString(GameFeature::Rarity), "0");
}

TEST_F(MightServiceTests, AFailingShareReachesTheReaderAndLeavesTheTotalUncached) {
    pets->fail = true;
    // The provider's own exception passes through the service without being wrapped or read as 0.
    EXPECT_THROW(service->GetMight(), std::runtime_error);
    pets->fail = false;
    // In single precision 16777217 rounds to 16777216, so this is the usual total: the failed read
    // left no partial sum behind.
    EXPECT_EQ(service->GetMight(), 16777218.0f - 1.0f);
}

TEST_F(MightServiceTests, AvailabilityFollowsTheConfiguredLock) {
    EXPECT_TRUE(service->IsAvailable()) << "no lock";
    auto lock = std::make_shared<ByCompletedWavesLock>();
    lock->Wave = 5;
    // The lock is put in after the service was built, and the answer still changes, so the service
    // looks at the config when asked.
    mightConfig.Lock = lock;
    EXPECT_FALSE(service->IsAvailable());
}

TEST(EquipmentMightConfigTests, AMissingCoefficientNamesTheRecordAndTheKey) {
    EquipmentMightConfig config;
    config.SetAssetName("EquipmentMight");
    config._tierModifiers[PartTier::Tier1] = 1.5f;
    config._modifierPerLevel = 0.5f;
    EXPECT_FLOAT_EQ(config.GetTierModifier(PartTier::Tier1), 1.5f);
    // Level 3 at 0.5 per level reads 2.0 and not 1.5, so the modifier is more than the plain
    // product.
    EXPECT_FLOAT_EQ(config.GetLevelModifier(3), 2.0f);
    try {
        config.GetRarityModifier(RarityType::Epic);
        FAIL() << "a missing rarity must not read as a coefficient";
    } catch (const engine::KeyNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "EquipmentMight has no _rarityModifiers entry for Epic");
    }
    // Neither the group nor the stars table was filled, so both lookups throw instead of falling
    // back to 0 or 1.
    EXPECT_THROW(config.GetGroupModifier("Saws"), engine::KeyNotFoundException);
    EXPECT_THROW(config.GetStarsModifier(2), engine::KeyNotFoundException);
    ArtifactsMightConfig artifacts;
    artifacts.SetAssetName("ArtifactsMight");
    artifacts._rarityModifiers[RarityType::Rare] = 4.0f;
    EXPECT_FLOAT_EQ(artifacts.GetRarityModifier(RarityType::Rare), 4.0f);
    EXPECT_THROW(artifacts.GetRarityModifier(RarityType::Common), engine::KeyNotFoundException);
}

}  // namespace game

namespace game {

TEST_F(MightServiceTests, TheMightViewShowsTheRatingAndFollowsEveryChange) {
    testing_support::HeadlessWorld headless;
    engine::SceneObject& object = engine::SceneObject::Create("MightView");
    // Kept inactive until the text and the service are in place, so that the view does not start
    // half wired.
    object.SetActive(false);
    auto& view = object.AddComponent<MightView>();
    view._mightText = object.AddComponent<engine::Text>();
    view.Inject(service.get(), &scope.Resolve<engine::ISubscriber<MightChangedEvent>>());
    object.SetActive(true);
    headless.Frames(1);
    EXPECT_EQ(view._mightText->GetText(), "16.8M");
    parts->value = 100.0f;
    Change(GameFeature::Parts);
    // No frame runs between the change and this check, so the view must update its text while the
    // event is delivered.
    EXPECT_EQ(view._mightText->GetText(), "102");
    // Destroyed here, while the service and the brokers it was given still exist.
    engine::DestroyImmediate(object);
}

}  // namespace game
