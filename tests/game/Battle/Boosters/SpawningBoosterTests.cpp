/*
 * Tests for boosters that put things into the battle scene: a ring of damage areas laid over time
 * on request, an area left where an enemy stands, and a summon of enemies and objects. The tests
 * build a booster directly from a definition and drive it with Activate, Tick and Stop, while the
 * sandbox's Run moves time on. Outcomes are read back from the scene by object name, so a template
 * is registered under the name the definition refers to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/math/Quaternions.h"
#include "engine/random/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Battle/Boosters/BoosterEffects/EnemyProgression/ICurrentWaveSource.h"
#include "game/Battle/Boosters/BoosterEffects/Spawning/SpawnBoosters.h"
#include "game/Battle/Boosters/Data/Spawning/SpawnBoosterData.h"
#include "game/Battle/DamageAreas/OverridableDamageAreaHub.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "tests/game/Battle/Units/Support/WeaponsSandbox.h"

using namespace game;
using namespace units_test;

namespace {

// Wave source set by hand. The tests register it by reference, so it is declared before the
// container that uses it and outlives it.
class ToxicWaves final : public ICurrentWaveSource {
public:
    std::optional<int> CurrentWave() const override { return wave; }
    std::optional<int> wave = 0;
};

struct SpawningBoosterTests : testing::Test {
    SpawningBoosterTests() { engine::Random::InitState(3); }

    // Matches by name prefix and skips inactive objects, so an area that went back to the pool no
    // longer counts.
    std::vector<engine::SceneObject*> Active(const std::string& name) {
        std::vector<engine::SceneObject*> found;
        for (engine::SceneObject* object : context.World().Engine().Scenes().ActiveScene().GetRootObjects())
            if (object->Name().starts_with(name) && object->ActiveSelf()) found.push_back(object);
        return found;
    }

    WeaponsSandbox field;
    // Refers into field, so it has to be declared after it.
    UnitsTestContext& context = field.Context();
};

}  // namespace

// Four areas, centre (0, 0, 0), start (2, 0, 0): clockwise from the start's mirror across the centre's z
// axis, counter-clockwise from the start itself, 90 degrees apart.
TEST_F(SpawningBoosterTests, ARingStartsAtTheMirroredStartAndStepsEvenlyInItsDirection) {
    struct Case {
        bool clockwise;
        std::vector<engine::Vector3> expected;
    };
    for (const Case& c : {Case{true, {{-2, 0, 0}, {0, 0, -2}, {2, 0, 0}, {0, 0, 2}}},
                          Case{false, {{2, 0, 0}, {0, 0, -2}, {-2, 0, 0}, {0, 0, 2}}}}) {
        const auto ring = MultiSpawnDamageAreaBooster::RingPositions({0, 0, 0}, {2, 0, 0}, c.clockwise, 4);
        ASSERT_EQ(ring.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i)
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(ring[i][k], c.expected[i][k], 1e-5) << c.clockwise << i;
    }
    // Off-centre, counter-clockwise: the start mirrored across the centre's x axis, at the ground distance.
    const auto ring = MultiSpawnDamageAreaBooster::RingPositions({1, 5, 1}, {1, 0, 4}, false, 2);
    // Only the ground offset (0, 3) counts, not the height difference of 5: the radius is 3, so
    // the mirrored start has z = 1 - 3 = -2 and the half-turn step brings the second area to 1 + 3
    // = 4.
    EXPECT_NEAR(ring[0].z, -2, 1e-5);
    EXPECT_NEAR(ring[1].z, 4, 1e-5);
}

TEST_F(SpawningBoosterTests, OnlyItsOwnersRequestsLayRingsAndAStopEndsTheRunningOnes) {
    field.ProjectileTemplate<OverridableDamageAreaHub>("RingArea");
    Enemy& ally = field.Target("Ally", 0, 0);
    Enemy& other = field.Target("Other", 5, 5);
    auto& data = context.Definitions().Add<MultiSpawnDamageAreaBoosterData>("Ring");
    data.DamageAreaHub = "RingArea";
    data.AreasCount = 3;
    // With one second between areas a ring of three takes two seconds to finish, which leaves time
    // to stop it half way.
    data.DelayBetweenSpawns = 1;
    data.SizeByTier.Add(PartTier{}, 2.5f);
    MultiSpawnDamageAreaBooster booster(
        data, context.Locks(), &context.Subscriber<MultiSpawnDamageAreaEvent>(), nullptr, EquipType::None);
    booster.Activate(&ally);
    auto& publisher = context.Publisher<MultiSpawnDamageAreaEvent>();
    publisher.Publish(MultiSpawnDamageAreaEvent(&other, {0, 0, 0}, {2, 0, 0}, true));
    field.Run(0.1);
    EXPECT_TRUE(Active("RingArea").empty());
    publisher.Publish(MultiSpawnDamageAreaEvent(&ally, {0, 0, 0}, {2, 0, 0}, true));
    field.Run(0.1);
    ASSERT_EQ(Active("RingArea").size(), 1u);
    EXPECT_FLOAT_EQ(Active("RingArea")[0]->GetComponent<OverridableDamageAreaHub>()->Size(), 2.5f);
    // A second request runs beside the first.
    publisher.Publish(MultiSpawnDamageAreaEvent(&ally, {0, 0, 0}, {2, 0, 0}, false));
    field.Run(1.0);
    // By now both rings have laid their first area and the one due a second later: 2 + 2 = 4.
    EXPECT_EQ(Active("RingArea").size(), 4u);
    booster.Stop(&ally);
    // Three seconds would be enough for the third area of both rings, making 6. The count stays at
    // 4, so Stop cancels what is still pending and leaves the areas already laid.
    field.Run(3);
    EXPECT_EQ(Active("RingArea").size(), 4u);
}

namespace {

struct ToxicTests : SpawningBoosterTests {
    ToxicTests() {
        field.ProjectileTemplate<OverridableDamageAreaHub>("Toxic");
        data.damageAreaHubPrefab = "Toxic";
        auto& table = context.Definitions().Add<EnemyProgressionConfig>("ProgressionSlime");
        table.Enemy = "Slime";
        // Row 1 gets toxic values below; row 0 stays without them and serves the failure test.
        table.Data.resize(2);
        auto toxic = std::make_unique<ToxicEnemyProgressionParameters>();
        toxic->R = 1.5f;
        toxic->Dps = 7;
        toxic->T = 4;
        table.Data[1].ExtraParameters = std::move(toxic);
    }

    EnemyDamageAreaHubBoosterData& data = context.Definitions().Add<EnemyDamageAreaHubBoosterData>("Puddle");
};

}  // namespace

TEST_F(ToxicTests, EachAddLeavesAnAreaSizedByTheWaveThatOutlivesTheBooster) {
    ToxicWaves waves;
    waves.wave = 1;
    std::unique_ptr<engine::Container> scope =
        context.Root().CreateChild([&waves](engine::ContainerBuilder& builder) {
            // Registered in a child container, so the booster finds the source through the scope
            // it is given.
            builder.RegisterInstance(waves).As<ICurrentWaveSource>();
        });
    Enemy& slime = field.Target("Slime", 3, 4);
    // A quarter turn about y points forward along +x, which shows below that the area takes over
    // the unit's rotation as well as its position.
    slime.GetTransform().SetRotation(engine::Euler(0, 90, 0));
    for (int i = 0; i < 2; ++i) {
        // The booster is destroyed at the end of each pass, before the areas are counted, and the
        // second pass must add an area of its own.
        EnemyDamageAreaHubBooster booster(data, &slime, *scope, context.Locks());
        booster.Activate(&slime);
        EXPECT_FALSE(booster.Tick(&slime, 0.1f));
    }
    const auto areas = Active("Toxic");
    ASSERT_EQ(areas.size(), 2u);
    for (engine::SceneObject* area : areas) {
        EXPECT_FLOAT_EQ(area->GetComponent<OverridableDamageAreaHub>()->Size(), 1.5f);
        EXPECT_NEAR(area->GetTransform().Position().x, 3, 1e-5);
        EXPECT_NEAR(area->GetTransform().Forward().x, 1, 1e-5);
    }
    // Lifetime 4 s: the areas go back to the pool after it.
    field.Run(4.5);
    EXPECT_TRUE(Active("Toxic").empty());
}

TEST_F(ToxicTests, AWaveWithoutToxicValuesIsAConfigurationError) {
    ToxicWaves waves;
    waves.wave = 0;
    std::unique_ptr<engine::Container> scope =
        context.Root().CreateChild([&waves](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(waves).As<ICurrentWaveSource>();
        });
    Enemy& slime = field.Target("Slime", 0, 0);
    EnemyDamageAreaHubBooster booster(data, &slime, *scope, context.Locks());
    // Building the booster stays outside the check: the constructor must accept this wave, and
    // Activate is what throws.
    EXPECT_THROW(booster.Activate(&slime), engine::ArgumentOutOfRangeException);
}

// In spawn-point mode with no free point in range no enemy comes; the objects still do, around the unit.
TEST_F(SpawningBoosterTests, ASpawnWithoutAFreePointSkipsTheEnemyButNotTheObjects) {
    field.ProjectileTemplate<OverridableDamageAreaHub>("Crate");
    Enemy& caster = field.Target("Caster", 10, 10);
    auto& data = context.Definitions().Add<SpawnBoosterData>("Summon");
    data.SpawnMode = SpawnBoosterData::Mode::Spawnpoints;
    data.RadiusToSpawn = 5;
    data.ToSpawn = {"Minion"};
    data.Count = 2;
    data.ToSpawnObjects = {"Crate"};
    data.CountObjects = 3;
    data.RadiusToSpawnObjects = 2;
    // The enemy template exists, so a missing minion is not down to an unknown name.
    field.ProjectileTemplate<Enemy>("Minion");
    const std::int32_t before = field.Enemies().EnemiesCount();
    SpawnBooster booster(data, context.Root(), context.Locks());
    booster.Activate(&caster);
    EXPECT_EQ(field.Enemies().EnemiesCount(), before);
    const auto crates = Active("Crate");
    ASSERT_EQ(crates.size(), 3u);
    for (engine::SceneObject* crate : crates) {
        const engine::Vector3 at = crate->GetTransform().Position();
        // Distance on the ground from the caster at (10, 10), height left out; a crate at (11, 11)
        // would be about 1.41 away, inside the radius of 2.
        EXPECT_LE(std::hypot(at.x - 10, at.z - 10), 2.0f + 1e-4f);
    }
    EXPECT_FALSE(booster.Tick(&caster, 0.1f));
}
