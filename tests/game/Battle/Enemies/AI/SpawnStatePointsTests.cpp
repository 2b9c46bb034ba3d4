/*
 * Checks where a summoner's minions appear when its spawn state uses level spawn points. The graph
 * runs from idle through a health trigger to the spawn state and back to idle. Each test places
 * its points first and then calls Summon(), which hurts the summoner and returns the growth of the
 * registry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/JsonValue.h"
#include "game/Battle/Enemies/AI/StatesData/HpPercentTriggerData.h"
#include "game/Battle/Enemies/AI/StatesData/IdleAIStateData.h"
#include "game/Battle/Enemies/AI/StatesData/SpawnStateData.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "tests/game/Battle/Enemies/AI/AiTestContext.h"

namespace {

using namespace game;
using ai_test::AddNode;

// A summoner that, hurt below half its health, calls three minions at level spawn points of their tag
// within 6 of itself.
class SpawnStatePointsTests : public ::testing::Test {
protected:
    SpawnStatePointsTests() {
        documents.push_back(engine::JsonDocument::Parse(
            R"({"name": "Minion", "components": [{"type": "Enemy", "fields": {"tag": "Regular"}}]})",
            "Minion"));
        // The template must be among the prototypes under the same name that ToSpawn uses below,
        // or the spawn state could not find it.
        context.prototypes.push_back(&engine::SceneDocument::BuildTemplate(
            documents.back().Root(), engine::SceneSystem::Current().AssetStorage(), "Minion", nullptr));
        FSMDataObject& graph = context.Graph("Summoner");
        AddNode<IdleAIStateData>(graph, 1, {2}, true);
        AddNode<HpPercentTriggerData>(graph, 2, {3}).percent = 0.5f;
        auto& spawn = AddNode<SpawnStateData>(graph, 3, {1});
        spawn.SpawnMode = SpawnStateData::Mode::Spawnpoints;
        spawn.RadiusToSpawn = 6;
        spawn.ToSpawn = {"Minion"};
        spawn.Count = 3;
    }
    SpawnPoint& Point(engine::Vector3 at, EnemyTag tag) {
        auto& point = engine::SceneObject::Create("Point").AddComponent<SpawnPoint>();
        point.SetTags({tag});
        point.GetTransform().SetPosition(at);
        return point;
    }
    // Spawns the summoner at (0, 0, 10), hurts it to 40 % and returns how many units joined the registry.
    int Summon() {
        Enemy& summoner = context.SpawnEnemy("Summoner", "Summoner", {0, 0, 10});
        context.Frames(2);
        // Counted after the summoner has joined, so the difference holds only units added by the
        // hit. Losing 60 % leaves 40 %, below the trigger's 50 %.
        const int before = context.Registry().EnemiesCount();
        summoner.GetDamage(summoner.Health()->MaxValue() * 0.6f, 0, false, DamageType::Weapon, "test",
                           "Regular", nullptr, {}, EquipType::None);
        context.Frames(2);
        return context.Registry().EnemiesCount() - before;
    }

    ai_test::AiTestContext context;
    std::vector<engine::JsonDocument> documents;
};

TEST_F(SpawnStatePointsTests, MinionsStandOnAPointOfTheirTagWithinTheRadiusAndBelongToIt) {
    // Seen from the summoner at (0, 0, 10), this point is 2 away, the far one 20 and the other 1.
    // The closest point is thus refused for its tag alone, and all three minions share this one.
    SpawnPoint& near = Point({2, 0, 10}, EnemyTag::Regular);
    SpawnPoint& far = Point({0, 0, 30}, EnemyTag::Regular);
    SpawnPoint& other = Point({1, 0, 10}, EnemyTag::Ranged);
    EXPECT_EQ(Summon(), 3);
    EXPECT_EQ(near.EnemiesCount(), 3) << "taken points are allowed";
    EXPECT_EQ(far.EnemiesCount(), 0) << "beyond the radius";
    EXPECT_EQ(other.EnemiesCount(), 0) << "another tag";
    int onPoint = 0;
    // Each comparison adds 1 when a minion stands exactly on the near point, so three means that
    // none was placed beside it.
    for (IEnemy* enemy : context.Registry().GetAvailableEnemies()) {
        if (enemy->GetObject().Name().starts_with("Minion"))
            onPoint += enemy->Transform().Position() == engine::Vector3(2, 0, 10);
    }
    EXPECT_EQ(onPoint, 3);
}

TEST_F(SpawnStatePointsTests, ASpawnWithoutAPointIsSkipped) {
    // The only point is 20 away against a radius of 6, so all three spawns are dropped and the
    // registry does not grow.
    Point({0, 0, 30}, EnemyTag::Regular);
    EXPECT_EQ(Summon(), 0);
}

}  // namespace
