/*
 * Follows the scaling service of a scene through the scene's end, with a real wallet in the parent
 * scope. Each test makes a child scope that registers the scaler factory, the service and a coin
 * scaler, adds coins through the wallet, then disposes the child and looks at which scalers were
 * reached. The wallet and ResourceScalingModule outlive the scene, so they must not go on using
 * what the scene owned. The probe classes report through static members, which have to be set
 * again by the tests that use them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/IDisposable.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Data/GameResources/DefaultInventoryData.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Parts/TiersVisualConfig.h"
#include "game/Progress/GameResources/GameResourcesInstaller.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/GameResources/ResourceScaling/IResourceScaler.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalerFactory.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingService.h"
#include "game/Progress/LevelPassStatistic/ChapterPassModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticInstaller.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"
#include "tests/game/Progress/Support/EconomyScope.h"

namespace game {

namespace scaling_lifetime_tests {

// A scene's coin scaler that doubles, counting its uses.
class DoublingCoinsScaler final : public GenericResourceScalerBase<CoinsResource> {
public:
    using Dependencies = engine::TypeList<>;
    void Scale(double& count) override {
        ++uses;
        count *= 2;
    }
    // Static because the container makes the scaler, and because the count must still be readable
    // after the scene has destroyed it.
    static inline int uses = 0;
};

// A coin scaler that notes a use after its destruction.
class TrackedCoinsScaler final : public GenericResourceScalerBase<CoinsResource> {
public:
    using Dependencies = engine::TypeList<>;
    TrackedCoinsScaler() { alive = true; }
    // The flag is shared by the whole class, so it tells the truth only while at most one instance
    // exists at a time.
    ~TrackedCoinsScaler() override { alive = false; }
    void Scale(double& count) override {
        // Reads static data alone, so a late call is recorded without touching members of the
        // destroyed object.
        if (!alive) ++usedDead;
        count *= 2;
    }
    static inline bool alive = false;
    static inline int usedDead = 0;
};

// Credits coins when its scope disposes it.
class CreditsOnDispose final : public engine::IDisposable {
public:
    using Dependencies = engine::TypeList<GameResourcesModule&>;
    // The wallet comes from the parent scope, so the reference still holds while the scene is
    // being disposed.
    explicit CreditsOnDispose(GameResourcesModule& wallet) : _wallet(wallet) {}
    void Dispose() override {
        // Without a coin record set by the test, disposal adds nothing.
        if (coins != nullptr) _wallet.Add(*coins, 10, Grade::Common, "test");
    }
    static inline const GameResourceBase* coins = nullptr;

private:
    GameResourcesModule& _wallet;
};

// The wallet's scope, with the coins, and the records its installers need; each test makes a scene.
class ScalingServiceLifetimeTests : public ::testing::Test {
protected:
    ScalingServiceLifetimeTests() : coins(scope.Records().Add(CoinsResource{})) {
        loading.MainChapters = &main;
        scope.Extra = [this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(loading);
            builder.RegisterInstance(tiers);
            builder.RegisterInstance(inventory);
        };
        scope.Build(
            {&LevelPassStatisticInstaller::InstallLevelPassStatistic,
             [](const FeatureRows& rows) {
                 LevelPassStatisticInstaller::InstallLevelPassStatistic(rows.At<ChapterPassModule>());
             },
             &GameResourcesInstaller::InstallGameResources,
             [](const FeatureRows& rows) {
                 GameResourcesInstaller::InstallGameResources(rows.At<GameResourcesInstaller::UnSeen>());
                 GameResourcesInstaller::InstallGameResources(rows.At<GameResourcesInstaller::Refund>());
             }});
    }

    DefaultInventoryData inventory;
    MainChaptersConfig main;
    LoadingConfig loading;
    TiersVisualConfig tiers;
    // Declared after the configs, so it is destroyed before them, and before coins, whose
    // initializer already needs its records.
    economy_test::EconomyScope scope;
    const CoinsResource& coins;
};

}  // namespace scaling_lifetime_tests

using namespace scaling_lifetime_tests;

TEST_F(ScalingServiceLifetimeTests, AfterItsSceneEndsAddsAreRoundedButNoLongerReachTheScenesScalers) {
    auto& wallet = scope.Resolve<GameResourcesModule>();
    auto& scaling = scope.Resolve<ResourceScalingModule>();
    DoublingCoinsScaler::uses = 0;

    // The service is not resolved by hand: creating the child scope is enough to make it current,
    // as the doubled amount below shows.
    auto scene = scope.Root().CreateChild([](engine::ContainerBuilder& builder) {
        builder.Register<ResourceScalerFactory>(engine::Lifespan::Scoped).AsSelf();
        builder.Register<ResourceScalingService>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
        builder.Register<DoublingCoinsScaler>(engine::Lifespan::Scoped)
            .As<GenericResourceScalerBase<CoinsResource>>();
    });
    // Kept to compare addresses after the scene has ended; it must not be dereferenced then.
    ResourceScalingService* sceneService = scaling.Current();
    ASSERT_NE(sceneService, nullptr);
    wallet.Add(coins, 100, Grade::Common, "test");
    // 100 doubled is 200, which rounding leaves as it is.
    EXPECT_EQ(wallet.Count(coins), 200);
    EXPECT_EQ(DoublingCoinsScaler::uses, 1);

    scene->Dispose();
    scene.reset();
    // Keeping the ended service current would call its freed scalers; a service without them stays.
    ASSERT_NE(scaling.Current(), nullptr);
    EXPECT_NE(scaling.Current(), sceneService);
    wallet.Add(coins, 1234, Grade::Common, "test");
    // 1234 goes to the nearest 10, giving 1230 and a total of 1430. Had the scene's scaler still
    // been reached, 2468 would have been added as 2470.
    EXPECT_EQ(wallet.Count(coins), 200 + 1230) << "still rounded to the step of the amount";
    EXPECT_EQ(DoublingCoinsScaler::uses, 1);
}

// Something the scene disposes may still add resources; the scalers the scene made are gone by then and
// must not be reached through the lists kept of them.
TEST_F(ScalingServiceLifetimeTests, AnAddDuringTheScenesDisposalNeverReachesAScalerItDestroyed) {
    auto& wallet = scope.Resolve<GameResourcesModule>();
    // Statics keep their value between tests in one process, so the count starts again here.
    TrackedCoinsScaler::usedDead = 0;
    CreditsOnDispose::coins = &coins;
    auto scene = scope.Root().CreateChild([](engine::ContainerBuilder& builder) {
        builder.Register<ResourceScalerFactory>(engine::Lifespan::Scoped).AsSelf();
        builder.Register<ResourceScalingService>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
        builder.Register<TrackedCoinsScaler>(engine::Lifespan::Scoped)
            .As<GenericResourceScalerBase<CoinsResource>>();
        builder.Register<CreditsOnDispose>(engine::Lifespan::Scoped).AsSelf();
    });
    // Made at the scene's start, before anything is scaled.
    scene->Resolve<CreditsOnDispose>();
    wallet.Add(coins, 100, Grade::Common, "test");
    // Shows that the scaler was really in use; otherwise a count of zero late calls would prove
    // nothing.
    EXPECT_EQ(wallet.Count(coins), 200);
    // Disposal runs CreditsOnDispose, which adds 10 coins while the scene is partly torn down. A
    // scaler reached after its destructor would raise usedDead.
    scene->Dispose();
    // The record belongs to this test's fixture, so the static pointer must not outlast it.
    CreditsOnDispose::coins = nullptr;
    EXPECT_EQ(TrackedCoinsScaler::usedDead, 0) << "a scaler was called after its scope destroyed it";
}

}  // namespace game
