/*
 * Loads the enemy JSON under the source tree's content folder into a test battle context and
 * checks how the resulting enemies behave. The fixture's constructor reads definitions first,
 * links their references once all are added, and only then builds the enemy templates, so a broken
 * file fails the test before its body runs. Each test then clones templates through Spawn and
 * advances the context by frames to let the AI and the boss's summoning act. Parsing goes through
 * the type registry, so the "$type" in a file decides which class reads it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/di_scene/SceneInjection.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/JsonValue.h"
#include "game/Core/Definitions/DefinitionType.h"
#include "game/Core/ResourceSystem/TypeRegistry.h"
#include "game/Units/AI/States/AttackAiState.h"
#include "game/Units/AI/States/MoveToPlayerAIState.h"
#include "game/Units/Health.h"
#include "game/Units/Weapons/Weapon.h"
#include "tests/game/Units/AI/AiTestContext.h"
#include "tests/support/TempFolder.h"

namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sorted because directory_iterator gives entries in no specified order; loading order and failure
// output then stay the same on each machine.
std::vector<std::filesystem::path> Files(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The shipped enemy weapons, graphs and templates, read as the game reads them.
class EnemyContentTests : public ::testing::Test {
protected:
    EnemyContentTests() {
        const std::filesystem::path content = testing_support::SourceRoot() / "content";
        // The boosters the pets' graphs name come first, so the graphs link.
        std::vector<std::pair<std::string, std::filesystem::path>> read;
        for (const char* booster : {"Booster_Medkit", "Booster_Stat_DamageMultiplier"})
            read.emplace_back("Configs/Boosters",
                              content / "Configs/Boosters" / (std::string(booster) + ".json"));
        // Every file in these folders is loaded, so a newly added definition is covered without
        // touching the test.
        for (const char* folder : {"Configs/EnemyWeapons", "Configs/AI", "Configs/Drop"}) {
            for (const std::filesystem::path& file : Files(content / folder)) read.emplace_back(folder, file);
        }
        for (const auto& [folder, file] : read) {
            const std::string text = ReadText(file);
            const engine::JsonDocument document = engine::JsonDocument::Parse(text, file.filename().string());
            const std::string tag(document.Root().Get("$type").AsString());
            // A tag that is not registered, or that names something other than a definition type,
            // ends as null here and is reported with the file's name below.
            const auto* type =
                dynamic_cast<const game::DefinitionType*>(game::TypeRegistry::FindEither(tag, tag));
            if (!type) throw engine::FormatException(file.filename().string() + ": unknown type " + tag);
            // The file name without its extension becomes the definition's id, which is how
            // references between files find it.
            const std::string id = file.stem().string();
            context.Units().Definitions().Add(id, type->ReadDataAsset(text, id, file.filename().string()));
            // Adds 1 for a file from the AI folder and 0 otherwise; the first test uses the total
            // to prove that graphs were really read.
            graphs += folder == "Configs/AI";
        }
        // Must follow the loop: a reference may point to a definition from a file that is read
        // later.
        game::IDefinitionWithReferences::LinkAll(context.Units().Definitions());
        for (const std::filesystem::path& file : Files(content / "Templates/Enemies")) {
            const engine::JsonDocument document =
                engine::JsonDocument::Parse(ReadText(file), file.filename().string());
            templates.push_back(&engine::SceneDocument::BuildTemplate(
                document.Root(), engine::SceneSystem::Current().AssetStorage(), file.stem().string(),
                nullptr));
        }
        context.prototypes = templates;
    }

    // Clones the template's enemy under the battle's root. The position is set before Initialize,
    // and the enemy joins the registry last, when it is ready to be counted.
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
    // These minimums keep the test from passing on an empty folder, where the loop below would
    // check nothing.
    ASSERT_GE(graphs, 5);
    ASSERT_GE(templates.size(), 5u);
    for (const engine::SceneObject* prototype : templates) {
        // Starts 15 units out, far enough that the state expected after two frames is walking, not
        // attacking.
        game::Enemy& enemy = Spawn(*prototype, {15, 0, 0});
        ASSERT_NE(enemy.AI(), nullptr) << prototype->Name();
        ASSERT_NE(enemy.MainWeapon(), nullptr) << prototype->Name();
        EXPECT_NE(enemy.MainWeapon()->Characteristics(), nullptr) << prototype->Name();
        context.Frames(2);
        EXPECT_NE(dynamic_cast<game::MoveToPlayerAIState*>(enemy.AI()->CurrentState()), nullptr)
            << prototype->Name();
        // Placing the enemy 1 unit from the origin skips the walk, so only the switch to the
        // attack state is tested.
        enemy.Transform().SetPosition({1, 0, 0});
        context.Frames(2);
        EXPECT_TRUE(enemy.IsInAttackState()) << prototype->Name();
        // Ends this enemy's life before the next template is spawned into the same context.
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
    // Taken after the boss has been registered, so the difference checked later counts the minions
    // alone.
    const std::int32_t before = context.Registry().EnemiesCount();
    // Taking 60 % of the maximum in one hit crosses the half: of 100 health, 40 would be left.
    boss.GetDamage(boss.Health()->MaxValue() * 0.6f, 0, false, game::DamageType::Weapon, "test", "Regular",
                   nullptr, {}, game::EquipType::None);
    context.Frames(2);
    EXPECT_EQ(context.Registry().EnemiesCount(), before + 3);
}

}  // namespace
