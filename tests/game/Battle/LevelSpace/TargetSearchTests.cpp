#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/LocationObstacle.h"
#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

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

// A unit the search must pass over, whatever its distance: it is never taken, the nearer ones are never
// hidden by it, and among equally near units the one met first still wins once it is out.
TEST_F(TargetSearchFixture, AnExcludedUnitIsPassedOverAtAnyDistanceAndTiesStillGoToTheFirstMet) {
    enum class State { Dead, Disabled, NotTargetable, Untargetable };
    struct Case {
        const char* name;
        State state;
        Vector3 excluded;  // where the passed-over unit stands
        const char* expected;
        float chest = 3.5f;  // the chest's distance, on the z axis
    };
    // "far" at 4, "tieEarly" and "tieLate" at 3 (the later filed is met first), a chest at 3.5 unless
    // the row moves it; the passed-over unit is filed last, so it is met first of all.
    const Case cases[] = {
        {"dead, nearest", State::Dead, {0, 0, 1}, "tieLate"},
        {"disabled, nearest", State::Disabled, {0, 0, 1}, "tieLate"},
        {"cannot be a target, nearest", State::NotTargetable, {0, 0, 1}, "tieLate"},
        {"untargetable tag, nearest", State::Untargetable, {0, 0, 1}, "tieLate"},
        {"dead, tied", State::Dead, {0, 0, -3}, "tieLate"},
        {"disabled, tied", State::Disabled, {0, 0, -3}, "tieLate"},
        {"cannot be a target, tied", State::NotTargetable, {0, 0, -3}, "tieLate"},
        {"dead, nearer than the nearest chest", State::Dead, {0, 0, 2.2f}, "chest", 2.5f},
    };
    for (const Case& c : cases) {
        game::EnemiesContainer search{player, bosses, &context.World().Engine().Physics()};
        auto place = [&](const char* name, Vector3 position,
                         EnemyTag tag = EnemyTag::Regular) -> game::Enemy& {
            game::Enemy& enemy = context.SpawnEnemy(name, {}, game::Faction::Enemy, tag);
            enemy.GetTransform().SetPosition(position);
            search.TryAddEnemy(enemy);
            return enemy;
        };
        place("far", {4, 0, 0});
        place("tieEarly", {3, 0, 0});
        place("tieLate", {-3, 0, 0});
        place("chest", {0, 0, c.chest}, EnemyTag::Chest);
        game::Enemy& excluded =
            place("excluded", c.excluded,
                  c.state == State::Untargetable ? EnemyTag::Untargetable : EnemyTag::Regular);
        switch (c.state) {
            case State::Dead:
                // No hit points but still filed, as a unit is between its last hit and its death hook.
                excluded.Health()->SetValue(0);
                break;
            case State::Disabled:
                excluded.SetEnabled(false);
                break;
            case State::NotTargetable:
                excluded.characteristics.canBeTarget = false;
                break;
            case State::Untargetable:
                break;
        }
        game::Unit* found = search.TryGetNearestAvailableEnemyOrChestInRangeAtPoint({0, 0, 0}, 0, 10);
        EXPECT_EQ(found ? found->GetObject().Name() : "none", c.expected) << c.name;
    }
}

}  // namespace
