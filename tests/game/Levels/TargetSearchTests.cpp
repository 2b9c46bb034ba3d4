#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "game/Levels/EnemiesContainer.h"
#include "game/Levels/LocationObstacle.h"
#include "tests/game/Levels/LevelsTestDoubles.h"
#include "tests/game/Units/Support/UnitsTestContext.h"

namespace {

using engine::Vector3;
using game::EnemyTag;

// The player's target search from the origin, over units and obstacles placed by each test.
struct TargetSearchFixture : ::testing::Test {
    units_test::UnitsTestContext context;
    levels_test::RecordingPublisher<game::BossSpawnedEvent> bosses;
    game::LazyPlayer player{context.Root()};
    game::EnemiesContainer registry{player, bosses, &context.World().Engine().Physics()};

    game::Enemy& Place(std::string name, Vector3 position, EnemyTag tag = EnemyTag::Regular) {
        game::Enemy& enemy = context.SpawnEnemy(std::move(name), {}, game::Faction::Enemy, tag);
        enemy.GetTransform().SetPosition(position);
        registry.TryAddEnemy(enemy);
        return enemy;
    }
    // A rock on the obstacle layer; `listed` makes it a level obstacle the search knows is near.
    void Rock(Vector3 position, bool listed = true) {
        engine::SceneObject& rock = engine::SceneObject::Create("Rock");
        rock.SetLayer(engine::LayerMask::NameToLayer("ObstacleHit"));
        rock.GetTransform().SetPosition(position);
        rock.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        if (listed) rock.AddComponent<game::LocationObstacle>();
    }
    std::string Target(float minRange, float maxRange) {
        game::Unit* unit =
            registry.TryGetNearestAvailableEnemyOrChestInRangeAtPoint({0, 0, 0}, minRange, maxRange);
        return unit ? unit->GetObject().Name() : "none";
    }
};

TEST_F(TargetSearchFixture, TheRangeGrowsByTheUnitsSizeAndBothBoundsAreExclusive) {
    // Size 1: with a range of 5 a unit is in reach below 6 (the squared range plus the size would stop
    // at 5.1).
    struct Case {
        float distance;
        bool found;
    };
    const Case cases[] = {{5.9f, true}, {6.0f, false}, {2.0f, false}, {2.01f, true}};
    for (const Case& c : cases) {
        game::Enemy& unit = Place("unit", {0, 0, c.distance});
        EXPECT_EQ(Target(2, 5), c.found ? "unit" : "none") << c.distance;
        unit.OnDead.Invoke(unit);  // leaves the registry
    }
}

TEST_F(TargetSearchFixture, TiesKeepTheLaterHostileUnitAndAChestMustBeStrictlyNearer) {
    Place("early", {3, 0, 0});
    Place("late", {0, 0, 3});
    Place("chest", {-3, 0, 0}, EnemyTag::Chest);
    EXPECT_EQ(Target(0, 10), "late");
    Place("nearChest", {0, 0, -2.5f}, EnemyTag::Chest2);
    EXPECT_EQ(Target(0, 10), "nearChest");
}

TEST_F(TargetSearchFixture, AUnitBehindAnObstacleLosesToAFartherClearOne) {
    Place("hidden", {0, 0, 3});
    Place("clear", {4, 0, 0});
    Rock({0, 0, 1.5f});
    EXPECT_EQ(Target(0, 10), "clear");
}

TEST_F(TargetSearchFixture, WhenEveryUnitIsHiddenTheNearestHiddenOneIsTaken) {
    Place("near", {0, 0, 3});
    Place("far", {0, 0, -4});
    Rock({0, 0, 1.5f});
    Rock({0, 0, -2});
    EXPECT_EQ(Target(0, 10), "near");
}

TEST_F(TargetSearchFixture, PastAnObstacleTiesAmongClearUnitsStillKeepTheUnitMetFirst) {
    Rock({0, 0, 1.5f});  // hides the nearest unit only
    Place("hidden", {0, 0, 2.5f});
    Place("early", {3, 0, 0});
    Place("late", {-3, 0, 0});
    Place("chest", {0, 0, -3}, EnemyTag::Chest);
    EXPECT_EQ(Target(0, 10), "late");
    Place("nearChest", {2.9f, 0, 0}, EnemyTag::Chest2);
    EXPECT_EQ(Target(0, 10), "nearChest");
}

TEST_F(TargetSearchFixture, AnObstacleBeyondTheUnitDoesNotHideIt) {
    // The ray runs the ground distance to the unit (3), not its square (9), so the rock at 5.5 is past it.
    Place("ahead", {3, 0, 0});
    Place("aside", {0, 0, 4});
    Rock({6, 0, 0});
    EXPECT_EQ(Target(0, 10), "ahead");
}

TEST_F(TargetSearchFixture, WithNoLevelObstacleNearNoRayIsCast) {
    Place("near", {0, 0, 3});
    Place("far", {4, 0, 0});
    // On the obstacle layer but not a level obstacle: the search does not know of it.
    Rock({0, 0, 1.5f}, false);
    EXPECT_EQ(Target(0, 10), "near");
}

TEST_F(TargetSearchFixture, DeadAndUntargetableUnitsAreSkipped) {
    game::Enemy& dead = Place("dead", {0, 0, 1});
    dead.Die();
    Place("ghost", {0, 0, 1.5f}, EnemyTag::Untargetable);
    Place("alive", {0, 0, 3});
    EXPECT_EQ(Target(0, 10), "alive");
}

}  // namespace
