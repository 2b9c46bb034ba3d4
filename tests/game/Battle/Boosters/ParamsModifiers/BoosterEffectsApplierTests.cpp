/*
 * Checks which units a booster applier reaches for each kind of target, and with what stacks and
 * slot. The fixture builds a world with a physics scene and an enemy container, and registers a
 * fake effect whose activation writes the unit's name into a list. Tests spawn enemies, run the
 * applier from the origin and compare that list. Where the order of the units is not part of the
 * rule, the list is sorted first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/AttackLayers.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/HitCollider.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "tests/game/Battle/Units/Support/LoggedProblems.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"

using namespace game;
using namespace units_test;

namespace {

// Member order matters: the player access, the layers and the applier are initialised from the
// context, so they must be declared after it. The log stands before the context and so outlives
// the effects that write into it.
struct BoosterEffectsApplierTests : testing::Test {
    BoosterEffectsApplierTests()
        : context([](engine::ContainerBuilder& builder) {
              builder.Register<EnemiesContainer>(engine::Lifespan::Singleton).AsSelf();
              builder.Register<LazyPlayer>(engine::Lifespan::Singleton).AsSelf();
          }),
          lazy(context.Root()),
          layers(context.World().Engine().Physics().Layers()),
          applier(&Units(), layers, context.World().Engine().Physics(), lazy) {
        RegisterFakeTypes();
        AddFakeKind(context, HeldEffectRule::New, log, [this](const FakeBoosterData& data) {
            FakeHooks hooks;
            // The definition is captured by reference, so it has to outlive the effects made from
            // it; the fixture's definitions are added to the context.
            hooks.onActivate = [this, &data](Unit* unit) {
                received.push_back(unit->Name() + (data.Id() == "Mark" ? "" : ":" + data.Id()));
                if (onActivate) onActivate(*unit, data);
            };
            return hooks;
        });
        effect = &context.Definitions().Add<FakeBoosterData>("Mark");
    }
    // An enemy at `x` on the ground with `colliders` hit colliders of radius 0.5.
    Enemy& Spawn(const std::string& name, float x, int colliders = 1) {
        Enemy& enemy = context.SpawnEnemy(name);
        enemy.GetTransform().SetPosition({x, 0, 0});
        for (int i = 0; i < colliders; ++i) {
            engine::SceneObject& box = engine::SceneObject::Create(name + "Hit", &enemy.GetTransform());
            // The object stays inactive while it is put together, so the radius, the owning unit
            // and the injected services are in place before its components become active.
            box.SetActive(false);
            box.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
            auto& hit = box.AddComponent<HitCollider>();
            hit.SetUnit(&enemy);
            context.Root().Inject(hit);
            box.SetActive(true);
        }
        Units().TryAddEnemy(enemy);
        return enemy;
    }
    // Runs one pass centred on the origin with two stacks. The meaning of `variable` depends on
    // the target: a radius for EnemiesInRadius, a count for RandomEnemies.
    void Process(BoosterTarget target, float variable, Unit* targetUnit = nullptr) {
        const BoosterEffectData* effects[] = {effect};
        applier.Process(target, {0, 0, 0}, targetUnit, variable, effects, 2);
    }

    EnemiesContainer& Units() { return context.Root().Resolve<EnemiesContainer>(); }
    EffectLog log;
    UnitsTestContext context;
    LazyPlayer lazy;
    AttackLayers layers;
    BoosterEffectsApplier applier;
    // Names of the units that received an effect ("<unit>:<id>" for effects other than Mark).
    std::vector<std::string> received;
    std::function<void(Unit&, const FakeBoosterData&)> onActivate;
    const FakeBoosterData* effect = nullptr;
};

}  // namespace

// Reach is measured to the collider, not to the unit's centre: Edge stands at 2.4 with radius 0.5,
// so its surface begins at 1.9, inside 2. Far begins at 3.5 and is out. Near has two colliders in
// range but may appear once. Dead is well inside and is left out because it is no longer alive.
TEST_F(BoosterEffectsApplierTests, EnemiesInRadiusReachesEachLivingUnitInsideOnceWhateverItsColliders) {
    Spawn("Near", 1, 2);
    Spawn("Edge", 2.4f);
    Spawn("Far", 4);
    Enemy& dead = Spawn("Dead", 0.5f);
    dead.Die();
    Process(BoosterTarget::EnemiesInRadius, 2);
    std::sort(received.begin(), received.end());
    EXPECT_EQ(received, (std::vector<std::string>{"Edge", "Near"}));
}

TEST_F(BoosterEffectsApplierTests, RandomEnemiesTakesTheTruncatedCountOrEveryEnemyWhenThereAreFewer) {
    for (const char* name : {"A", "B", "C"}) Spawn(name, 10);
    // 2.9 is cut to 2, not rounded to 3. The two picks must differ, so one enemy cannot use up
    // both.
    Process(BoosterTarget::RandomEnemies, 2.9f);
    EXPECT_EQ(received.size(), 2u);
    EXPECT_NE(received[0], received[1]);
    received.clear();
    Process(BoosterTarget::RandomEnemies, 5);
    std::sort(received.begin(), received.end());
    EXPECT_EQ(received, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(BoosterEffectsApplierTests, TheAttackTargetAndThePlayerGetTheEffectWithTheGivenStacksAndNoSlot) {
    Enemy& target = Spawn("Target", 50);
    // The target stands at 50 and the variable is 0, so neither distance nor radius plays a part
    // here.
    Process(BoosterTarget::AttackTarget, 0, &target);
    EXPECT_EQ(received, (std::vector<std::string>{"Target"}));
    PlayerCore& player = context.SpawnPlayer();
    // The player is registered in a child container, and the fixture's applier looks for it
    // through the root. A second applier is therefore built over the child scope.
    auto scene = context.Root().CreateChild(
        [&player](engine::ContainerBuilder& builder) { builder.RegisterInstance(player).As<IPlayer>(); });
    LazyPlayer scenePlayer(*scene);
    BoosterEffectsApplier sceneApplier(&Units(), layers, context.World().Engine().Physics(), scenePlayer);
    const BoosterEffectData* effects[] = {effect};
    sceneApplier.Process(BoosterTarget::Player, {0, 0, 0}, nullptr, 0, effects, 2);
    EXPECT_EQ(received, (std::vector<std::string>{"Target", "Player"}));
    const auto& held = player.PlayerBoosterEffectsHolder().Effects();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0]->SourceSlot(), EquipType::None);
    EXPECT_FLOAT_EQ(dynamic_cast<FakeEffect&>(*held[0]).StackCount(), 2);
}

TEST_F(BoosterEffectsApplierTests, ATargetOutsideTheFourIsAnOutOfRangeError) {
    // The accepted targets are 0 to 3, so 4 is the first value past them.
    EXPECT_THROW(Process(static_cast<BoosterTarget>(4), 1), engine::ArgumentOutOfRangeException);
}

// An effect that hands out effects again (a kill's reward) must not disturb the walk that added it.
TEST_F(BoosterEffectsApplierTests, AnEffectThatReachesTheApplierAgainLeavesTheOuterWalkWhole) {
    Spawn("One", 0.5f);
    Spawn("Two", 1);
    const auto& echo = context.Definitions().Add<FakeBoosterData>("Echo");
    bool nested = false;
    onActivate = [&](Unit&, const FakeBoosterData& data) {
        // Just the first Mark starts the inner pass. Without the flag the Mark on the other unit
        // would start a second one and add two more Echo entries; without the id check the Echo
        // activations would be able to start passes too.
        if (data.Id() != "Mark" || nested) return;
        nested = true;
        const BoosterEffectData* effects[] = {&echo};
        applier.Process(BoosterTarget::EnemiesInRadius, {0, 0, 0}, nullptr, 3, effects, 1);
    };
    Process(BoosterTarget::EnemiesInRadius, 3);
    // Mark entries are recorded without an id, so it is added here to make both effects
    // comparable. Two units with two effects each must give exactly four entries.
    for (std::string& entry : received) {
        if (entry.find(':') == std::string::npos) entry += ":Mark";
    }
    std::sort(received.begin(), received.end());
    EXPECT_EQ(received, (std::vector<std::string>{"One:Echo", "One:Mark", "Two:Echo", "Two:Mark"}));
}
