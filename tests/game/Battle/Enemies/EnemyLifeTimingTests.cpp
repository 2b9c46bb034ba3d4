#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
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
#include "game/Battle/Boosters/ParamsModifiers/BoosterEffectsFactory.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/Units/BoosterEffectEvents.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/Parameters/BoosterEffectInterfaces.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "game/Contexts/Installers/EngineServicesInstaller.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/ResourcePrototypeProvider.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Utils/Support/TemplateProvider.h"
#include "tests/support/AllocationCounter.h"

namespace {

class FakeStateData final : public game::BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Tests.FakeStateData";
};

// A state booster that does nothing: it only marks its enemy as affected while held.
class FakeStateEffect final : public game::TypedBoosterEffect<FakeStateData>, public game::IStateBooster {
public:
    using TypedBoosterEffect::TypedBoosterEffect;
    int TimeLeft() const override { return -1; }
    float NormalizedTime() const override { return 1; }
    void Activate(game::Unit*) override {}
    void Reactivate(game::Unit*, bool) override {}
    void Stop(game::Unit*) override {}
    bool Tick(game::Unit*, float) override { return true; }
    void OnEnter(game::Unit*) override {}
    void OnExit(game::Unit*) override {}
};

// Enemies with a body renderer in a scope with an object pool, as the battle scene has.
struct EnemyLifeTimingTests : testing::Test {
    EnemyLifeTimingTests() {
        scene = context.Root().CreateChild([this](engine::ContainerBuilder& builder) {
            game::EngineServicesInstaller::InstallEngineServices(builder, engine::Engine::Current());
            builder.RegisterInstance<game::IResourceProvider>(templates);
            builder.Register<game::ResourcePrototypeProvider>(engine::Lifespan::Singleton).AsInterfaces();
            engine::RegisterComponentOnNewObject<game::ObjectPool>(builder, engine::Lifespan::Scoped,
                                                                   "ObjectPool");
        });
    }
    ~EnemyLifeTimingTests() override { scene->Dispose(); }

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
    static float FlashOf(const game::Enemy& enemy) {
        return enemy.Renderer()->PropertyBlock().GetFloat(engine::Shader::PropertyToID("FlashHardness"));
    }
    static void Kill(game::IEnemy& enemy) {
        enemy.GetDamage(100, 0, false, game::DamageType::Weapon, "Saw", "", nullptr, {},
                        game::EquipType::None);
    }
    game::ObjectPool& Pool() { return scene->Resolve<game::ObjectPool>(); }
    // The fake kind of effects (logged in `log`) and a definition that adds 40 to the maximum health.
    game::ParamModificatorBoosterData& AddTestBoosters() {
        units_test::RegisterFakeTypes();
        units_test::AddFakeKind(context, game::HeldEffectRule::New, log);
        return units_test::ParamDefinition(context, "Tough", game::ParamType::MaxHealth,
                                           game::ModificatorType::Abs, 40);
    }
    // Kills the enemy, lets its body sink back into the pool and takes it out again, uninitialised.
    game::Enemy& Recycle(game::IEnemy& enemy) {
        // Shields take a share of each hit.
        for (int hit = 0; hit < 3 && enemy.IsAlive(); ++hit) Kill(enemy);
        EXPECT_FALSE(enemy.IsAlive());
        context.World().Seconds(3.0);
        game::Enemy& next = Pool().Get<game::Enemy>(enemy.Name(), nullptr, nullptr, true);
        EXPECT_EQ(&next, &enemy) << "the pool gives the same body back";
        return next;
    }

    // Before the context: effects still held when the scene ends write into it.
    units_test::EffectLog log;
    units_test::UnitsTestContext context;
    game::test::TemplateProvider templates;
    std::unique_ptr<engine::Container> scene;
};

TEST_F(EnemyLifeTimingTests, AHitFlashesUpToItsIntensityThenClears) {
    game::Enemy& enemy = Spawn("Grunt");
    // Enabling a body clears the flash and its shadow.
    EXPECT_EQ(enemy.Renderer()->ShadowCasting(), engine::ShadowCastingMode::Off);
    EXPECT_EQ(FlashOf(enemy), 0.0f);
    enemy.GetDamage(1, 0, false, game::DamageType::Weapon, "Saw", "", nullptr, {}, game::EquipType::None);
    // The ramp t x 0.3 / 0.05 starts at 0 in the hit's frame and climbs with each 1/60 s frame.
    std::vector<float> seen{FlashOf(enemy)};
    for (int frame = 0; frame < 5; ++frame) {
        context.World().Frames(1);
        seen.push_back(FlashOf(enemy));
    }
    EXPECT_EQ(seen.front(), 0.0f);
    EXPECT_NEAR(seen[1], (1.0f / 60) * 0.3f / 0.05f, 1e-4f);
    EXPECT_NEAR(seen[2], (2.0f / 60) * 0.3f / 0.05f, 1e-4f);
    EXPECT_EQ(seen.back(), 0.0f);
    for (float value : seen) EXPECT_LE(value, 0.3f + 1e-5f);
}

TEST_F(EnemyLifeTimingTests, TheDeadBodyWaitsSinksForItsBurnTimeAndGoesBackToThePool) {
    game::Enemy& enemy = Spawn("Grunt");
    Kill(enemy);
    ASSERT_FALSE(enemy.IsAlive());
    EXPECT_TRUE(enemy.IsBurning());
    context.World().Seconds(0.7);
    EXPECT_EQ(enemy.Transform().Position().y, 0.0f);
    context.World().Seconds(0.8);
    const float halfway = enemy.Transform().Position().y;
    EXPECT_LT(halfway, -0.6f);
    EXPECT_GT(halfway, -0.9f);
    EXPECT_TRUE(enemy.GetObject().ActiveSelf());
    context.World().Seconds(0.9);
    EXPECT_FALSE(enemy.IsBurning());
    EXPECT_FALSE(enemy.GetObject().ActiveSelf());
    EXPECT_EQ(Pool().PooledComponentCount("Grunt"), 1u);

    // Its next life from the pool stands whole and dies and sinks again.
    game::Enemy& again = Pool().Get<game::Enemy>("Grunt", nullptr, nullptr, true);
    ASSERT_EQ(&again, &enemy);
    again.Initialize();
    EXPECT_TRUE(again.IsAlive());
    Kill(again);
    EXPECT_TRUE(again.IsBurning());
}

TEST_F(EnemyLifeTimingTests, ADelayOnDeathReplacesTheSpawnDelayAndABossIsDestroyed) {
    game::Enemy& boss = Spawn("Boss", game::EnemyTag::Boss);
    boss.SetBurnTimes(0.75f, 0.1f, 0.5f);
    const engine::Ref<game::Enemy> watched(&boss);
    Kill(boss);
    context.World().Seconds(0.3);
    EXPECT_LT(boss.Transform().Position().y, -0.1f);
    context.World().Seconds(0.5);
    EXPECT_EQ(watched.Get(), nullptr);
    EXPECT_EQ(Pool().PooledComponentCount("Boss"), 0u);
}

TEST_F(EnemyLifeTimingTests, AUnitBroughtBackWhileSinkingStopsSinking) {
    game::Enemy& enemy = Spawn("Grunt");
    Kill(enemy);
    context.World().Seconds(1.0);
    const float sunk = enemy.Transform().Position().y;
    ASSERT_LT(sunk, 0.0f);
    enemy.Initialize();
    EXPECT_FALSE(enemy.IsBurning());
    context.World().Seconds(2.0);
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
    second.Transform().SetPosition({0, 0, 0});
    second.Initialize();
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
    EXPECT_LT(second.Transform().Position().y, sunk);
    const engine::Ref<game::Enemy> watched(&second);
    engine::Destroy(second.GetObject());
    context.World().Seconds(2.0);
    EXPECT_EQ(watched.Get(), nullptr);
    EXPECT_EQ(Pool().PooledComponentCount("Grunt"), 0u);
}

// Whatever the last life left on the kept parts (a raised maximum, shields, ignored hits, held effects,
// cached parameters, handlers on the health, the holder and its channels), the next life starts as a new
// enemy would, on the grown characteristics the spawner set; and its parts still work: hits reach the
// health, the death is handled, effects tick and change its parameters.
TEST_F(EnemyLifeTimingTests, APooledEnemyBroughtBackStartsAsANewOne) {
    auto& tough = AddTestBoosters();
    auto& lasting = context.Definitions().Add<units_test::FakeBoosterData>("Lasting");
    game::RegisterDefinitionType<FakeStateData>();
    context.Factory().Kinds().Add<FakeStateData, FakeStateEffect>(
        game::HeldEffectRule::New, [](const game::BoosterBuild& b, const FakeStateData& d) {
            return std::make_unique<FakeStateEffect>(d, b.locksResolver, b.casterSlot);
        });
    auto& state = context.Definitions().Add<FakeStateData>("Frozen");

    game::Enemy& enemy = Spawn("Grunt");
    const game::Health* firstHealth = enemy.Health();
    const game::EnemyBoosterEffectsHolder* firstHolder = enemy.BoosterEffectsHolder();
    int oldAdded = 0;
    auto oldSubscription =
        enemy.EffectAddedSub().Subscribe([&](const game::EffectAddedEvent&) { ++oldAdded; });
    enemy.AddEffect(&tough, 1, game::EquipType::None);
    enemy.AddEffect(&lasting, 1, game::EquipType::None);
    enemy.AddEffect(&state, 1, game::EquipType::None);
    ASSERT_TRUE(enemy.IsAffectedByStateBooster());
    ASSERT_EQ(enemy.Health()->MaxValue(), 50);
    enemy.Health()->AddShields(0.5f);
    ASSERT_GT(enemy.Health()->ShieldsValue(), 0);
    int oldHealthCalls = 0;
    enemy.Health()->OnValueChanged.Add([&](float, float, float) { ++oldHealthCalls; });
    int oldParamCalls = 0;
    enemy.BoosterEffectsHolder()->OnParamAffected().Add([&](game::ParamType) { ++oldParamCalls; });

    game::Enemy& next = Recycle(enemy);
    next.Health()->CanIgnoreDamage = true;
    // The wave grew it.
    next.characteristics.maxHealth = 30;
    next.Initialize();
    EXPECT_EQ(next.Health(), firstHealth) << "the health is kept, not made anew";
    EXPECT_EQ(next.BoosterEffectsHolder(), firstHolder) << "the holder is kept, not made anew";
    EXPECT_TRUE(next.BoosterEffectsHolder()->Effects().empty());
    EXPECT_EQ(next.Parameters().MaxHealth(), 30);
    EXPECT_EQ(next.Health()->Value(), 30);
    EXPECT_EQ(next.Health()->MaxValue(), 30);
    EXPECT_EQ(next.Health()->ShieldsValue(), 0);
    EXPECT_EQ(next.Health()->ShieldsMaxValue(), 0);
    EXPECT_FALSE(next.Health()->CanIgnoreDamage);
    EXPECT_TRUE(next.IsAlive());
    EXPECT_FALSE(next.IsAffectedByStateBooster()) << "the last life's state booster is gone";

    const int ticksBefore = log.ticks;
    const int paramCallsBefore = oldParamCalls;
    next.AddEffect(&lasting, 1, game::EquipType::None);
    next.AddEffect(&tough, 1, game::EquipType::None);
    EXPECT_EQ(next.Parameters().MaxHealth(), 70) << "the parameters hear of the new life's effects";
    context.World().Frames(2);
    EXPECT_GT(log.ticks, ticksBefore) << "the new life's effects tick";
    next.AddEffect(&state, 1, game::EquipType::None);
    EXPECT_TRUE(next.IsAffectedByStateBooster());
    next.RemoveEffect(&state);
    EXPECT_FALSE(next.IsAffectedByStateBooster());
    EXPECT_EQ(oldParamCalls, paramCallsBefore) << "the last life's handlers are gone";
    EXPECT_EQ(oldAdded, 3) << "the last life's subscribers hear nothing of the new one";

    const int healthCallsBefore = oldHealthCalls;
    next.GetDamage(5, 0, false, game::DamageType::Weapon, "Saw", "", nullptr, {}, game::EquipType::None);
    EXPECT_EQ(oldHealthCalls, healthCallsBefore);
    EXPECT_LT(next.Health()->Value(), next.Health()->MaxValue());
    Kill(next);
    EXPECT_FALSE(next.IsAlive());
    EXPECT_TRUE(next.IsBurning()) << "the death handler is attached to the kept health";
}

// In a warm pool, bringing back a dead enemy (without a state machine) takes nothing from the heap:
// after a life that ended before its spawn played, and when it is brought back while its body sinks.
// Each life builds its start booster anew, once, and holds nothing of the last life's effects.
TEST_F(EnemyLifeTimingTests, AWarmPooledEnemyIsBroughtBackWithoutAllocating) {
    auto& tough = AddTestBoosters();
    game::Enemy& enemy = Spawn("Grunt");
    enemy.characteristics.fromStartBoosters.push_back({nullptr, &tough});
    enemy.AddEffect(&tough, 1, game::EquipType::None);
    game::Enemy* current = &enemy;
    // The first lives fill the kept storage; they end before their spawn plays.
    for (int life = 0; life < 2; ++life) {
        current = &Recycle(*current);
        current->Initialize();
        current->AddEffect(&tough, 1, game::EquipType::None);
    }
    game::Enemy& next = Recycle(*current);
    testing_support::AllocationCounter allocations;
    next.Initialize();
    const std::uint64_t fromThePool = allocations.Count();
    EXPECT_TRUE(next.IsAlive());
    EXPECT_EQ(next.BoosterEffectsHolder()->Effects().size(), 1u) << "the start booster, once";
    EXPECT_EQ(next.Health()->MaxValue(), 50) << "raised by the start booster";

    Kill(next);
    context.World().Seconds(1.0);
    ASSERT_TRUE(next.IsBurning());
    allocations.Reset();
    next.Initialize();
    const std::uint64_t whileSinking = allocations.Count();
    // Sanitizer builds give every task frame to the heap.
    if (engine::detail::FramePoolEnabled()) {
        EXPECT_EQ(fromThePool, 0u);
        EXPECT_EQ(whileSinking, 0u);
    }
    EXPECT_TRUE(next.IsAlive());
    EXPECT_FALSE(next.IsBurning());
    EXPECT_EQ(next.BoosterEffectsHolder()->Effects().size(), 1u);
    EXPECT_EQ(next.Health()->MaxValue(), 50);
}

// Writes what it hears into a journal.
class JournalListener final : public game::EffectListener {
public:
    JournalListener(std::vector<std::string>& journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}
    void OnEffectAdded(const game::EffectAddedEvent&) override { _journal.push_back(_name + " added"); }
    void OnEffectRemoved(const game::EffectRemovedEvent&) override { _journal.push_back(_name + " removed"); }

private:
    std::vector<std::string>& _journal;
    std::string _name;
};

// A listener of the holder hears of its changes ahead of the channels' subscribers while it lives and the
// life lasts: one that went hears nothing, nor does one of the last life in the next.
TEST_F(EnemyLifeTimingTests, AHolderListenerHearsAheadOfSubscribersUntilItOrItsLifeEnds) {
    auto& tough = AddTestBoosters();
    game::Enemy& enemy = Spawn("Grunt");
    std::vector<std::string> journal;
    JournalListener listener(journal, "listener");
    enemy.BoosterEffectsHolder()->Listen(listener);
    auto added = enemy.EffectAddedSub().Subscribe(
        [&](const game::EffectAddedEvent&) { journal.push_back("subscriber added"); });
    {
        JournalListener gone(journal, "gone");
        enemy.BoosterEffectsHolder()->Listen(gone);
    }
    enemy.AddEffect(&tough, 1, game::EquipType::None);
    enemy.RemoveEffect(&tough);
    EXPECT_EQ(journal, (std::vector<std::string>{"listener added", "subscriber added", "listener removed"}));

    journal.clear();
    game::Enemy& next = Recycle(enemy);
    next.Initialize();
    next.AddEffect(&tough, 1, game::EquipType::None);
    EXPECT_TRUE(journal.empty()) << "the last life's listener hears nothing of the next";
    next.BoosterEffectsHolder()->Listen(listener);
    next.RemoveEffect(&tough);
    EXPECT_EQ(journal, (std::vector<std::string>{"listener removed"}));
}

TEST_F(EnemyLifeTimingTests, TheSpawnIsAnnouncedOnceWhenItsDelayHasPlayedAndNeverForALifeEndedSooner) {
    game::Enemy& enemy = Spawn("Grunt");
    int spawns = 0;
    enemy.OnSpawn.Add([&](game::IEnemy& spawned) {
        EXPECT_EQ(&spawned, &enemy);
        ++spawns;
    });
    // The default spawn delay is 0.75 s of game time.
    context.World().Seconds(0.7);
    EXPECT_EQ(spawns, 0);
    context.World().Seconds(0.1);
    EXPECT_EQ(spawns, 1);
    context.World().Seconds(2.0);
    EXPECT_EQ(spawns, 1);

    game::Enemy& shortLived = Spawn("Grunt");
    int shortSpawns = 0;
    shortLived.OnSpawn.Add([&](game::IEnemy&) { ++shortSpawns; });
    context.World().Seconds(0.3);
    Kill(shortLived);
    context.World().Seconds(1.0);
    EXPECT_EQ(shortSpawns, 0);
    // Brought back while sinking: the new life is announced once, after its own delay.
    shortLived.Initialize();
    context.World().Seconds(0.5);
    EXPECT_EQ(shortSpawns, 0);
    context.World().Seconds(0.4);
    EXPECT_EQ(shortSpawns, 1);

    // The lives after one whose spawn played: each announced after its own delay, or never when it ends
    // sooner.
    Kill(shortLived);
    shortLived.Initialize();
    context.World().Seconds(0.7);
    EXPECT_EQ(shortSpawns, 1);
    context.World().Seconds(0.1);
    EXPECT_EQ(shortSpawns, 2);
    Kill(shortLived);
    shortLived.Initialize();
    context.World().Seconds(0.3);
    Kill(shortLived);
    context.World().Seconds(1.0);
    EXPECT_EQ(shortSpawns, 2);
}

TEST_F(EnemyLifeTimingTests, APointCountsItsUnitUntilTheUnitDies) {
    engine::SceneObject& pointObject = engine::SceneObject::Create("Point");
    game::SpawnPoint& point = pointObject.AddComponent<game::SpawnPoint>();
    point.SetTags({game::EnemyTag::Regular});
    engine::SceneObject& otherObject = engine::SceneObject::Create("Other");
    game::SpawnPoint& other = otherObject.AddComponent<game::SpawnPoint>();
    other.SetTags({game::EnemyTag::Regular});
    ASSERT_EQ(game::SpawnPoint::GetEmptyPointsCount(game::EnemyTag::Regular), 2);

    game::Enemy& enemy = Spawn("Grunt");
    enemy.Initialize(&point, {}, game::EnemyBoosterData{});
    EXPECT_EQ(point.EnemiesCount(), 1);
    EXPECT_EQ(game::SpawnPoint::GetEmptyPointsCount(game::EnemyTag::Regular), 1);
    // A live unit placed again stands on its new point only, counted once.
    enemy.Initialize(&other, {}, game::EnemyBoosterData{});
    enemy.Initialize(&other, {}, game::EnemyBoosterData{});
    EXPECT_EQ(point.EnemiesCount(), 0);
    EXPECT_EQ(other.EnemiesCount(), 1);

    Kill(enemy);
    EXPECT_EQ(other.EnemiesCount(), 0);
    EXPECT_EQ(game::SpawnPoint::GetEmptyPointsCount(game::EnemyTag::Regular), 2);
    // The pooled unit's next life, spawned without a point, leaves the old point free.
    enemy.Initialize(nullptr, {}, game::EnemyBoosterData{});
    Kill(enemy);
    EXPECT_EQ(other.EnemiesCount(), 0);
    // A unit destroyed without dying frees its point too.
    game::Enemy& destroyed = Spawn("Grunt");
    destroyed.Initialize(&point, {}, game::EnemyBoosterData{});
    ASSERT_EQ(point.EnemiesCount(), 1);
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
    enemy.Die();
    enemy.SetWaitOneFrameBeforeInitialise(true);
    int spawns = 0;
    enemy.OnSpawn.Add([&](game::IEnemy&) { ++spawns; });
    enemy.Initialize(&point, {}, game::EnemyBoosterData{});
    EXPECT_EQ(enemy.Transform().Position(), engine::Vector3(0, 0, 0));
    context.World().Frames(1);
    EXPECT_EQ(enemy.Transform().Position(), engine::Vector3(4, 0, -3));
    EXPECT_EQ(spawns, 0);
    context.World().Seconds(0.8);
    EXPECT_EQ(spawns, 1);
    engine::DestroyImmediate(pointObject);
}

}  // namespace
