/*
 * Steps an enemy through hits, death, sinking, pooling and rebirth on the test world's clock and
 * checks what has happened at chosen moments. The fixture builds a child scope with an object
 * pool, and Spawn makes a fully injected, initialized enemy there. Kill starts the dying sequence,
 * Frames and Seconds play it, and Initialize begins a new life on the same object. Much of the
 * checking concerns timers left by an earlier life, which must not move, announce or count a unit
 * in its next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/detail/FramePool.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di_scene/ComponentRegistration.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Contexts/Installers/EngineServicesInstaller.h"
#include "game/Core/ResourceSystem/ResourceProviders/ResourcePrototypeProvider.h"
#include "game/Levels/SpawnPoint.h"
#include "game/Units/Enemies/Enemy.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "tests/game/Units/Support/UnitsTestContext.h"
#include "tests/game/Utils/Support/TemplateProvider.h"
#include "tests/support/AllocationCounter.h"

namespace {

// Enemies with a body renderer in a scope with an object pool, as the battle scene has.
struct EnemyLifeTimingTests : testing::Test {
    // Builds the scope from the context's root. The template provider is registered as an existing
    // instance, so the fixture keeps owning it and it must outlive the scope; it is declared
    // before `scene` for that reason, as members are destroyed in reverse order.
    EnemyLifeTimingTests() {
        scene = context.Root().CreateChild([this](engine::ContainerBuilder& builder) {
            game::EngineServicesInstaller::InstallEngineServices(builder, engine::Engine::Current());
            builder.RegisterInstance<game::IResourceProvider>(templates);
            builder.Register<game::ResourcePrototypeProvider>(engine::Lifespan::Singleton).AsInterfaces();
            engine::RegisterComponentOnNewObject<game::ObjectPool>(builder, engine::Lifespan::Scoped,
                                                                   "ObjectPool");
        });
    }
    // Disposes the scope while the context and the templates it uses still exist.
    ~EnemyLifeTimingTests() override { scene->Dispose(); }

    // Creates the object inactive so that the renderer, health and injected services are in place
    // before activation enables the enemy. Initialize comes last and starts the first life,
    // including its spawn delay. Maximum health is 10: a hit of 1 wounds, and Kill's 100 is fatal.
    game::Enemy& Spawn(const std::string& name, game::EnemyTag tag = game::EnemyTag::Regular) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.SetActive(false);
        engine::MeshRenderer& body = object.AddComponent<engine::MeshRenderer>();
        body.SetShadowCasting(engine::ShadowCastingMode::On);
        game::Enemy& enemy = object.AddComponent<game::Enemy>();
        enemy.characteristics.maxHealth = 10;
        enemy.tag = tag;
        enemy.SetRenderer(&body);
        scene->Inject(enemy);
        object.SetActive(true);
        enemy.Initialize();
        return enemy;
    }
    // Reads the value from the renderer's property block, where the flash is written per body, not
    // from a shared material.
    static float FlashOf(const game::Enemy& enemy) {
        return enemy.Renderer()->PropertyBlock().GetFloat(engine::Shader::PropertyToID("FlashHardness"));
    }
    // Deals ten times the maximum health that Spawn gives, so one call ends the life.
    static void Kill(game::Enemy& enemy) {
        enemy.GetDamage(100, 0, false, game::DamageType::Weapon, "Saw", "", nullptr, {},
                        game::EquipType::None);
    }
    game::ObjectPool& Pool() { return scene->Resolve<game::ObjectPool>(); }

    units_test::UnitsTestContext context;
    game::test::TemplateProvider templates;
    std::unique_ptr<engine::Container> scene;
};

TEST_F(EnemyLifeTimingTests, AHitFlashesUpToItsIntensityThenClears) {
    game::Enemy& enemy = Spawn("Grunt");
    // Enabling a body clears the flash and its shadow.
    EXPECT_EQ(enemy.Renderer()->ShadowCasting(), engine::ShadowCastingMode::Off);
    // Spawn switched shadow casting on before activation, so the Off seen above proves that
    // enabling the body changed it.
    EXPECT_EQ(FlashOf(enemy), 0.0f);
    enemy.GetDamage(1, 0, false, game::DamageType::Weapon, "Saw", "", nullptr, {}, game::EquipType::None);
    // The ramp t x 0.3 / 0.05 starts at 0 in the hit's frame and climbs with each 1/60 s frame.
    std::vector<float> seen{FlashOf(enemy)};
    // Five frames cover 0.083 s, longer than the 0.05 s ramp. Frame 1 gives 1/60 x 0.3 / 0.05 =
    // 0.1 and frame 2 gives 0.2; by the last sample the flash must be back at 0.
    for (int frame = 0; frame < 5; ++frame) {
        context.World().Frames(1);
        seen.push_back(FlashOf(enemy));
    }
    EXPECT_EQ(seen.front(), 0.0f);
    EXPECT_NEAR(seen[1], (1.0f / 60) * 0.3f / 0.05f, 1e-4f);
    EXPECT_NEAR(seen[2], (2.0f / 60) * 0.3f / 0.05f, 1e-4f);
    EXPECT_EQ(seen.back(), 0.0f);
    // The small tolerance allows for float rounding at the peak of 0.3.
    for (float value : seen) EXPECT_LE(value, 0.3f + 1e-5f);
}

TEST_F(EnemyLifeTimingTests, TheDeadBodyWaitsSinksForItsBurnTimeAndGoesBackToThePool) {
    game::Enemy& enemy = Spawn("Grunt");
    Kill(enemy);
    ASSERT_FALSE(enemy.IsAlive());
    EXPECT_TRUE(enemy.IsBurning());
    // Still inside the 0.75 s wait that comes before the sinking, so the body has not moved.
    context.World().Seconds(0.7);
    EXPECT_EQ(enemy.Transform().Position().y, 0.0f);
    // Now 1.5 s after death, 0.75 s of it spent sinking. The bounds below accept a speed between
    // 0.8 and 1.2 units per second.
    context.World().Seconds(0.8);
    const float halfway = enemy.Transform().Position().y;
    EXPECT_LT(halfway, -0.6f);
    EXPECT_GT(halfway, -0.9f);
    EXPECT_TRUE(enemy.GetObject().ActiveSelf());
    // At 2.4 s in total the sinking has ended: the body is inactive and held by the pool under its
    // object's name.
    context.World().Seconds(0.9);
    EXPECT_FALSE(enemy.IsBurning());
    EXPECT_FALSE(enemy.GetObject().ActiveSelf());
    EXPECT_EQ(Pool().PooledComponentCount("Grunt"), 1u);

    // Its next life from the pool stands whole and dies and sinks again.
    game::Enemy& again = Pool().Get<game::Enemy>("Grunt", nullptr, nullptr, true);
    // The pool must hand back the very same object, otherwise the checks below would say nothing
    // about a second life.
    ASSERT_EQ(&again, &enemy);
    again.Initialize();
    EXPECT_TRUE(again.IsAlive());
    Kill(again);
    EXPECT_TRUE(again.IsBurning());
}

TEST_F(EnemyLifeTimingTests, ADelayOnDeathReplacesTheSpawnDelayAndABossIsDestroyed) {
    game::Enemy& boss = Spawn("Boss", game::EnemyTag::Boss);
    boss.SetBurnTimes(0.75f, 0.1f, 0.5f);
    // A Ref reads as null once its object is destroyed, so it can be asked after the boss is gone,
    // when the plain reference `boss` may no longer be used.
    const engine::Ref<game::Enemy> watched(&boss);
    Kill(boss);
    // At 0.3 s the boss is already more than 0.1 down, which a wait of 0.75 s would not allow.
    context.World().Seconds(0.3);
    EXPECT_LT(boss.Transform().Position().y, -0.1f);
    context.World().Seconds(0.5);
    EXPECT_EQ(watched.Get(), nullptr);
    // A regular enemy ends in the pool; the boss is destroyed and leaves nothing there.
    EXPECT_EQ(Pool().PooledComponentCount("Boss"), 0u);
}

TEST_F(EnemyLifeTimingTests, AUnitBroughtBackWhileSinkingStopsSinking) {
    game::Enemy& enemy = Spawn("Grunt");
    Kill(enemy);
    // 1.0 s is past the 0.75 s wait and before the end of the sinking, so the unit is brought back
    // partway down.
    context.World().Seconds(1.0);
    const float sunk = enemy.Transform().Position().y;
    ASSERT_LT(sunk, 0.0f);
    enemy.Initialize();
    EXPECT_FALSE(enemy.IsBurning());
    context.World().Seconds(2.0);
    // Exact equality is meant: Initialize without a spawn point leaves the height alone, and not
    // one more step of the old sinking may run.
    EXPECT_EQ(enemy.Transform().Position().y, sunk);
    EXPECT_TRUE(enemy.GetObject().ActiveSelf());
    EXPECT_TRUE(enemy.IsAlive());
}

// A body that sank to the end serves its next lives: each death sinks it again, a return to life stops
// that sinking, its destruction ends it, and the deaths after the first life allocate nothing.
TEST_F(EnemyLifeTimingTests, LaterLivesSinkAndStopSinkingAsTheFirstAndTheirDeathsAllocateNothing) {
    game::Enemy& enemy = Spawn("Grunt");
    Kill(enemy);
    context.World().Seconds(3.0);
    ASSERT_FALSE(enemy.GetObject().ActiveSelf());

    game::Enemy& second = Pool().Get<game::Enemy>("Grunt", nullptr, nullptr, true);
    ASSERT_EQ(&second, &enemy);
    // The body comes back at the depth where its first life ended. Moving it to the origin makes
    // the later check for a height below 0 prove that this life sank too.
    second.Transform().SetPosition({0, 0, 0});
    second.Initialize();
    // Counting starts after Initialize, so just the cost of the death itself is measured.
    testing_support::AllocationCounter allocations;
    Kill(second);
    // Sanitizer builds give every task frame to the heap.
    if (engine::detail::FramePoolEnabled()) {
        EXPECT_EQ(allocations.Count(), 0u);
    }
    EXPECT_TRUE(second.IsBurning());
    context.World().Seconds(1.0);
    const float sunk = second.Transform().Position().y;
    ASSERT_LT(sunk, 0.0f);
    second.Initialize();
    context.World().Seconds(2.0);
    EXPECT_EQ(second.Transform().Position().y, sunk) << "brought back, it stops sinking";
    EXPECT_TRUE(second.GetObject().ActiveSelf());

    // Its next death sinks it from where it stands, until the body is destroyed.
    Kill(second);
    context.World().Seconds(1.0);
    // The third death starts from `sunk`, not from 0, so any further sinking must give a lower
    // height.
    EXPECT_LT(second.Transform().Position().y, sunk);
    const engine::Ref<game::Enemy> watched(&second);
    // Destroyed 1.0 s after death, in the middle of the sinking. The 2 s that follow would let a
    // sinking still running touch the dead object or hand it to the pool.
    engine::Destroy(second.GetObject());
    context.World().Seconds(2.0);
    EXPECT_EQ(watched.Get(), nullptr);
    EXPECT_EQ(Pool().PooledComponentCount("Grunt"), 0u);
}

TEST_F(EnemyLifeTimingTests, TheSpawnIsAnnouncedOnceWhenItsDelayHasPlayedAndNeverForALifeEndedSooner) {
    game::Enemy& enemy = Spawn("Grunt");
    int spawns = 0;
    // Spawn has already called Initialize, but the announcement waits for the delay, so a handler
    // added now still hears it.
    enemy.OnSpawn.Add([&](game::Enemy& spawned) {
        EXPECT_EQ(&spawned, &enemy);
        ++spawns;
    });
    // The default spawn delay is 0.75 s of game time.
    context.World().Seconds(0.7);
    EXPECT_EQ(spawns, 0);
    // Brings the total to 0.8 s, just past the delay; the 2 s after it show that the announcement
    // does not repeat.
    context.World().Seconds(0.1);
    EXPECT_EQ(spawns, 1);
    context.World().Seconds(2.0);
    EXPECT_EQ(spawns, 1);

    game::Enemy& shortLived = Spawn("Grunt");
    int shortSpawns = 0;
    shortLived.OnSpawn.Add([&](game::Enemy&) { ++shortSpawns; });
    context.World().Seconds(0.3);
    // Dies at 0.3 s, before its 0.75 s are over. The next second passes the moment when the
    // announcement would have come.
    Kill(shortLived);
    context.World().Seconds(1.0);
    EXPECT_EQ(shortSpawns, 0);
    // Brought back while sinking: the new life is announced once, after its own delay.
    shortLived.Initialize();
    // 0.5 s is too early for the new life and 0.9 s is past its delay, so the count goes from 0 to
    // 1 in between.
    context.World().Seconds(0.5);
    EXPECT_EQ(shortSpawns, 0);
    context.World().Seconds(0.4);
    EXPECT_EQ(shortSpawns, 1);

    // The lives after one whose spawn played: each announced after its own delay, or never when it ends
    // sooner.
    Kill(shortLived);
    // Brought back in the same frame as the death, before any sinking has begun.
    shortLived.Initialize();
    context.World().Seconds(0.7);
    EXPECT_EQ(shortSpawns, 1);
    context.World().Seconds(0.1);
    EXPECT_EQ(shortSpawns, 2);
    Kill(shortLived);
    // This life ends after 0.3 s, so the count stays at 2 although a full second follows.
    shortLived.Initialize();
    context.World().Seconds(0.3);
    Kill(shortLived);
    context.World().Seconds(1.0);
    EXPECT_EQ(shortSpawns, 2);
}

// Follows the count of units on a spawn point through placing, moving, death, pooling and
// destruction. Each step must leave the old point free and count the unit at most once.
TEST_F(EnemyLifeTimingTests, APointCountsItsUnitUntilTheUnitDies) {
    engine::SceneObject& pointObject = engine::SceneObject::Create("Point");
    game::SpawnPoint& point = pointObject.AddComponent<game::SpawnPoint>();
    point.SetTags({game::EnemyTag::Regular});
    engine::SceneObject& otherObject = engine::SceneObject::Create("Other");
    game::SpawnPoint& other = otherObject.AddComponent<game::SpawnPoint>();
    other.SetTags({game::EnemyTag::Regular});
    // The count is static and not tied to a scene, so the test first makes sure that its own two
    // points are the only empty ones.
    ASSERT_EQ(game::SpawnPoint::GetEmptyPointsCount(game::EnemyTag::Regular), 2);

    game::Enemy& enemy = Spawn("Grunt");
    // Spawn has already initialized the unit without a point; this second call places it.
    enemy.Initialize(&point, {}, game::EnemyBoosterData{});
    EXPECT_EQ(point.EnemiesCount(), 1);
    EXPECT_EQ(game::SpawnPoint::GetEmptyPointsCount(game::EnemyTag::Regular), 1);
    // A live unit placed again stands on its new point only, counted once.
    enemy.Initialize(&other, {}, game::EnemyBoosterData{});
    // The repeated call with the same point must not raise its count to 2.
    enemy.Initialize(&other, {}, game::EnemyBoosterData{});
    EXPECT_EQ(point.EnemiesCount(), 0);
    EXPECT_EQ(other.EnemiesCount(), 1);

    Kill(enemy);
    EXPECT_EQ(other.EnemiesCount(), 0);
    EXPECT_EQ(game::SpawnPoint::GetEmptyPointsCount(game::EnemyTag::Regular), 2);
    // The pooled unit's next life, spawned without a point, leaves the old point free.
    enemy.Initialize(nullptr, {}, game::EnemyBoosterData{});
    // With a link to the old point left over, this death would be taken off `other` a second time.
    Kill(enemy);
    EXPECT_EQ(other.EnemiesCount(), 0);
    // A unit destroyed without dying frees its point too.
    game::Enemy& destroyed = Spawn("Grunt");
    destroyed.Initialize(&point, {}, game::EnemyBoosterData{});
    ASSERT_EQ(point.EnemiesCount(), 1);
    // DestroyImmediate, unlike Destroy, does its work within the call, so the count can be read on
    // the next line.
    engine::DestroyImmediate(destroyed.GetObject());
    EXPECT_EQ(point.EnemiesCount(), 0);
    engine::DestroyImmediate(pointObject);
    engine::DestroyImmediate(otherObject);
}

TEST_F(EnemyLifeTimingTests, AUnitThatWaitsAFrameStandsOnItsSpawnPointBeforeItsSpawnPlays) {
    engine::SceneObject& pointObject = engine::SceneObject::Create("Point");
    pointObject.GetTransform().SetPosition({4, 0, -3});
    game::SpawnPoint& point = pointObject.AddComponent<game::SpawnPoint>();
    game::Enemy& enemy = Spawn("Grunt");
    // Ends the life that Spawn began, so its pending announcement cannot be mistaken for that of
    // the life under test.
    enemy.Die();
    enemy.SetWaitOneFrameBeforeInitialise(true);
    int spawns = 0;
    enemy.OnSpawn.Add([&](game::Enemy&) { ++spawns; });
    enemy.Initialize(&point, {}, game::EnemyBoosterData{});
    // Initialize has only scheduled the placing: the unit is still at the origin until one frame
    // has passed.
    EXPECT_EQ(enemy.Transform().Position(), engine::Vector3(0, 0, 0));
    context.World().Frames(1);
    EXPECT_EQ(enemy.Transform().Position(), engine::Vector3(4, 0, -3));
    EXPECT_EQ(spawns, 0);
    // The delay of 0.75 s has to fit in these 0.8 s, and the unit already stood on its point
    // before they began.
    context.World().Seconds(0.8);
    EXPECT_EQ(spawns, 1);
    engine::DestroyImmediate(pointObject);
}

}  // namespace
