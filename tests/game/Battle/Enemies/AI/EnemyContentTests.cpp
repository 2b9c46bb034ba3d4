#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/detail/FramePool.h"
#include "engine/di/Container.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/JsonValue.h"
#include "game/Battle/Enemies/AI/States/AttackAiState.h"
#include "game/Battle/Enemies/AI/States/BoosterAIState.h"
#include "game/Battle/Enemies/AI/States/MoveToPlayerAIState.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Weapons/Weapon.h"
#include "game/Core/FSM/Runtime/Abstractions/FSMEntryPointState.h"
#include "game/Core/FSM/Runtime/Core/FSM.h"
#include "game/Core/FSM/Runtime/Core/FSMFactory.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "tests/game/Battle/Enemies/AI/AiTestContext.h"
#include "tests/game/Battle/Player/Support/ContentFiles.h"
#include "tests/support/AllocationCounter.h"

namespace {

// The shipped enemy weapons, graphs and templates, read as the game reads them.
class EnemyContentTests : public ::testing::Test {
protected:
    EnemyContentTests() {
        units_test::ContentFiles::ServeAssets(context.Units().World());
        // The weapons, skills and boosters come too, so that the graphs and drops link.
        units_test::ContentFiles::LoadDefinitions(context.Units().Definitions(),
                                                  {"Configs/Weapons", "Configs/Skills", "Configs/Boosters",
                                                   "Configs/EnemyWeapons", "Configs/AI", "Configs/Drop"});
        graphs = static_cast<int>(units_test::ContentFiles::Files("Configs/AI").size());
        for (const std::filesystem::path& file : units_test::ContentFiles::Files("Templates/Enemies")) {
            const engine::JsonDocument document = engine::JsonDocument::Parse(
                units_test::ContentFiles::ReadText(file), file.filename().string());
            templates.push_back(&engine::SceneDocument::BuildTemplate(
                document.Root(), engine::SceneSystem::Current().AssetStorage(), file.stem().string(),
                &context.Units().World().Engine().Assets()));
        }
        context.prototypes = templates;
    }

    game::Enemy& Spawn(const engine::SceneObject& prototype, engine::Vector3 position) {
        game::Enemy& enemy =
            engine::Instantiate(context.Units().Root(), *prototype.GetComponent<game::Enemy>());
        enemy.Transform().SetPosition(position);
        enemy.Initialize();
        context.Registry().TryAddEnemy(enemy);
        return enemy;
    }

    ai_test::AiTestContext context;
    int graphs = 0;
    std::vector<engine::SceneObject*> templates;
};

TEST_F(EnemyContentTests, EveryShippedEnemyBuildsItsMachineWalksToThePlayerAndAttacksInReach) {
    ASSERT_GE(graphs, 5);
    ASSERT_GE(templates.size(), 5u);
    for (const engine::SceneObject* prototype : templates) {
        game::Enemy& enemy = Spawn(*prototype, {15, 0, 0});
        ASSERT_NE(enemy.AI(), nullptr) << prototype->Name();
        ASSERT_NE(enemy.MainWeapon(), nullptr) << prototype->Name();
        EXPECT_NE(enemy.MainWeapon()->Characteristics(), nullptr) << prototype->Name();
        context.Frames(2);
        EXPECT_NE(dynamic_cast<game::MoveToPlayerAIState*>(enemy.AI()->CurrentState()), nullptr)
            << prototype->Name();
        enemy.Transform().SetPosition({1, 0, 0});
        context.Frames(2);
        EXPECT_TRUE(enemy.IsInAttackState()) << prototype->Name();
        enemy.Die();
    }
}

TEST_F(EnemyContentTests, TheSummonerCallsMinionsAtHalfHealth) {
    const auto found = std::find_if(templates.begin(), templates.end(), [](const engine::SceneObject* t) {
        return t->Name() == "Enemy_BossSummoner";
    });
    ASSERT_NE(found, templates.end());
    game::Enemy& boss = Spawn(**found, {15, 0, 0});
    context.Frames(2);
    const std::int32_t before = context.Registry().EnemiesCount();
    boss.GetDamage(boss.Health()->MaxValue() * 0.6f, 0, false, game::DamageType::Weapon, "test", "Regular",
                   nullptr, {}, game::EquipType::None);
    context.Frames(2);
    EXPECT_EQ(context.Registry().EnemiesCount(), before + 3);
}

// A stunned enemy that dies leaves its stun state before its effects are destroyed: the state's exit
// ends the stun it holds, which puts back the speeds it took. (Ended after the holder's disposal, the
// exit ran on a destroyed effect; the sanitizer build shows that read.)
TEST_F(EnemyContentTests, AStunnedEnemyThatDiesEndsItsStunBeforeItsEffectsAreDestroyed) {
    const auto found = std::find_if(templates.begin(), templates.end(),
                                    [](const engine::SceneObject* t) { return t->Name() == "Enemy_Melee"; });
    ASSERT_NE(found, templates.end());
    game::BoosterEffectData* stun = nullptr;
    ASSERT_TRUE(context.Units().Definitions().TryGet("Booster_Stun", stun));
    game::Enemy& enemy = Spawn(**found, {15, 0, 0});
    context.Frames(2);
    ASSERT_NE(enemy.AddEffect(stun, 1, game::EquipType::None), nullptr);
    context.Frames(2);
    auto* stunned = dynamic_cast<game::BoosterAIState*>(enemy.AI()->CurrentState());
    ASSERT_NE(stunned, nullptr) << "the stun puts the machine in its booster state";
    ASSERT_NE(stunned->CurrentBooster(), nullptr);
    enemy.Die();
    EXPECT_EQ(stunned->CurrentBooster(), nullptr) << "the state was left as the enemy died";
}

// Every shipped enemy, killed in its attack and brought back as a pooled body is: each life builds a new
// machine that starts at its entry point and walks and attacks as the first did.
TEST_F(EnemyContentTests, EveryShippedEnemyBroughtBackStartsANewMachine) {
    ASSERT_GE(templates.size(), 5u);
    for (const engine::SceneObject* prototype : templates) {
        game::Enemy& enemy = Spawn(*prototype, {15, 0, 0});
        for (int life = 0; life < 3; ++life) {
            ASSERT_NE(enemy.AI(), nullptr) << prototype->Name() << ", life " << life;
            EXPECT_NE(dynamic_cast<game::FSMEntryPointState*>(enemy.AI()->CurrentState()), nullptr)
                << prototype->Name() << ", life " << life << ": the new machine starts at its entry point";
            context.Frames(2);
            EXPECT_NE(dynamic_cast<game::MoveToPlayerAIState*>(enemy.AI()->CurrentState()), nullptr)
                << prototype->Name() << ", life " << life;
            enemy.Transform().SetPosition({1, 0, 0});
            context.Frames(2);
            EXPECT_TRUE(enemy.IsInAttackState()) << prototype->Name() << ", life " << life;
            enemy.Die();
            context.Frames(1);
            enemy.Transform().SetPosition({15, 0, 0});
            enemy.Initialize();
            ASSERT_TRUE(enemy.IsAlive()) << prototype->Name();
            EXPECT_EQ(enemy.Health()->Value(), enemy.Health()->MaxValue()) << prototype->Name();
        }
        enemy.Die();
    }
}

// A unit builds its machine anew every life: once the first builds of a graph have filled the kept
// storage, building the shipped enemies' graphs again takes nothing from the heap, and each build still
// starts at its entry point and plays as the first. Nor does a later lookup of the main weapon.
TEST_F(EnemyContentTests, AWarmBuildOfEveryShippedEnemyGraphTakesNothingFromTheHeap) {
    ASSERT_GE(templates.size(), 5u);
    for (const engine::SceneObject* prototype : templates) {
        game::Enemy& enemy = Spawn(*prototype, {15, 0, 0});
        game::FSMDataObject* graph = nullptr;
        ASSERT_TRUE(context.Units().Definitions().TryGet(enemy.aiData, graph)) << prototype->Name();
        auto& factory = enemy.Resolver()->Resolve<game::FSMFactory<game::Enemy>>();
        for (int build = 0; build < 2; ++build) factory.Create(enemy, *graph);
        testing_support::AllocationCounter allocations;
        std::unique_ptr<game::FSM> machine = factory.Create(enemy, *graph);
        const std::uint64_t made = allocations.Count();
        // Sanitizer builds give every pooled block to the heap.
        if (engine::detail::FramePoolEnabled()) {
            EXPECT_EQ(made, 0u) << prototype->Name();
        }
        ASSERT_NE(dynamic_cast<game::FSMEntryPointState*>(machine->CurrentState()), nullptr);
        machine->Update();
        machine->Update();
        EXPECT_NE(dynamic_cast<game::MoveToPlayerAIState*>(machine->CurrentState()), nullptr)
            << prototype->Name();
        machine.reset();
        // The states ask for the main weapon every frame.
        ASSERT_NE(enemy.MainWeapon(), nullptr) << prototype->Name();
        allocations.Reset();
        EXPECT_NE(enemy.MainWeapon(), nullptr);
        const std::uint64_t lookedUp = allocations.Count();
        if (engine::detail::FramePoolEnabled()) {
            EXPECT_EQ(lookedUp, 0u) << prototype->Name() << ": finding the main weapon";
        }
        enemy.Die();
    }
}

}  // namespace
