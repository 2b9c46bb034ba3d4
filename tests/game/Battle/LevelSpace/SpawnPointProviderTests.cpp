/*
 * Checks how spawn points are chosen for enemies: by the provider, which deals them out per tag
 * and spawn type, and by a static search in a ring around a position. The tests create points
 * under a small level hierarchy and hand them to the provider directly or through the level.
 * Further tests cover the level's own part, passing an update on and pushing points away from a
 * position.
 */
#include "game/Battle/LevelSpace/SpawnPointProvider.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using game::EnemyTag;
using game::SpawnPoint;
using game::UnitSpawnType;

struct ProviderFixture : ::testing::Test {
    testing_support::HeadlessWorld world;
    engine::SceneObject* levelObject = nullptr;
    engine::SceneObject* waves = nullptr;
    game::Level* level = nullptr;

    ProviderFixture() {
        // A fixed seed makes the random draws repeat from run to run.
        engine::Random::InitState(3);
        levelObject = &engine::SceneObject::Create("Level");
        waves = &engine::SceneObject::Create("Waves");
        // With false the child keeps its local values. Level and Waves stay at the origin, so a
        // point's local position is also its world position.
        waves->GetTransform().SetParent(&levelObject->GetTransform(), false);
    }
    SpawnPoint& Point(const std::string& name, std::vector<EnemyTag> tags, engine::Vector3 at = {}) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.GetTransform().SetParent(&waves->GetTransform(), false);
        object.GetTransform().SetLocalPosition(at);
        SpawnPoint& point = object.AddComponent<SpawnPoint>();
        point.SetTags(std::move(tags));
        return point;
    }
    // A null result becomes a plain word, so a failed draw shows up as a readable mismatch instead
    // of a crash.
    static std::string Name(const SpawnPoint* p) { return p ? p->GetObject().Name() : "none"; }
};

TEST_F(ProviderFixture, APointOfTwoTagsHandedOutUnderOneWaitsUnderTheOtherUntilItsListIsRefilled) {
    SpawnPoint& both = Point("Both", {EnemyTag::Regular, EnemyTag::Tank});
    SpawnPoint& tank = Point("Tank", {EnemyTag::Tank});
    game::SpawnPointProvider provider(levelObject->AddComponent<game::Level>());
    std::vector<SpawnPoint*> points{&both, &tank};
    // The first list is for Start and the second for Waves. Start gets nothing, which is why the
    // Regular query for Start at the end returns null.
    provider.UpdateSpawnPoints({}, points);
    EXPECT_EQ(Name(provider.GetRandomSpawnPoint(EnemyTag::Regular, UnitSpawnType::Waves)), "Both");
    // Tank still holds only the tank point; once that is out the list refills from both.
    EXPECT_EQ(Name(provider.GetRandomSpawnPoint(EnemyTag::Tank, UnitSpawnType::Waves)), "Tank");
    // Collecting names in a set ignores the order of the draws and shows just which points came
    // up.
    std::set<std::string> refilled;
    for (int i = 0; i < 40; ++i)
        refilled.insert(Name(provider.GetRandomSpawnPoint(EnemyTag::Tank, UnitSpawnType::Waves)));
    EXPECT_EQ(refilled, (std::set<std::string>{"Both", "Tank"}));
    // A tag that no point carries gives null; there is no fallback to points of another tag.
    EXPECT_EQ(provider.GetRandomSpawnPoint(EnemyTag::Boss, UnitSpawnType::Waves), nullptr);
    EXPECT_EQ(provider.GetRandomSpawnPoint(EnemyTag::Regular, UnitSpawnType::Start), nullptr);
}

TEST_F(ProviderFixture, EveryPointOfATagIsHandedOutOnceBeforeAnyIsHandedOutAgain) {
    std::vector<SpawnPoint*> points;
    for (int i = 0; i < 4; ++i) points.push_back(&Point("R" + std::to_string(i), {EnemyTag::Regular}));
    game::SpawnPointProvider provider(levelObject->AddComponent<game::Level>());
    provider.UpdateSpawnPoints({}, points);
    for (int round = 0; round < 3; ++round) {
        std::set<std::string> seen;
        for (int i = 0; i < 4; ++i)
            seen.insert(Name(provider.GetRandomSpawnPoint(EnemyTag::Regular, UnitSpawnType::Waves)));
        // Four draws give four different names only if none repeats, so the check holds for
        // whatever order the points come in. Later rounds show that the list is refilled once it
        // is used up.
        EXPECT_EQ(seen.size(), 4u) << "round " << round;
    }
}

TEST_F(ProviderFixture, TheLevelGivesItsActiveWavePointsAndAnUpdateRefillsTheProvider) {
    Point("A", {EnemyTag::Regular});
    Point("B", {EnemyTag::Regular}).GetObject().SetActive(false);
    game::Level& levelComponent = levelObject->AddComponent<game::Level>();
    // The level's containers are scene references; without one there are no points.
    EXPECT_TRUE(levelComponent.GetWaveSpawnPoints().empty());
    SpawnPoint& c = Point("C", {EnemyTag::Swarm});
    game::SpawnPointProvider provider(levelComponent);
    // The update goes to the level, yet the provider built on it hands out C. This form supplies
    // one list for both spawn types, so Start and Waves give the same point.
    levelComponent.SpawnPointsUpdated({&c});
    EXPECT_EQ(Name(provider.GetRandomSpawnPoint(EnemyTag::Swarm, UnitSpawnType::Waves)), "C");
    EXPECT_EQ(Name(provider.GetRandomSpawnPoint(EnemyTag::Swarm, UnitSpawnType::Start)), "C");
    // The Regular points A and B still exist in the scene, but they were not in the update and so
    // cannot be drawn.
    EXPECT_EQ(provider.GetRandomSpawnPoint(EnemyTag::Regular, UnitSpawnType::Waves), nullptr);
}

TEST_F(ProviderFixture, TheRingQueryKeepsBothBoundsAndSkipsTakenPointsUnlessAllowed) {
    Point("Near", {EnemyTag::Regular}, {2, 0, 0});
    Point("Edge", {EnemyTag::Regular}, {0, 5, 4});
    Point("Far", {EnemyTag::Regular}, {9, 0, 0});
    Point("Other", {EnemyTag::Tank}, {4, 0, 0});
    world.Frames(1);
    // A single draw returns one point, so many draws are needed to see the whole set. Near at 2
    // and Edge at 4 lie exactly on the bounds, which are inclusive; Far is outside, and Other has
    // the wrong tag.
    std::set<std::string> found;
    for (int i = 0; i < 40; ++i)
        found.insert(Name(SpawnPoint::RandomPointInRadius(EnemyTag::Regular, {}, 4, 2, false)));
    // The ring is on the ground: Edge is 4 away whatever its height.
    EXPECT_EQ(found, (std::set<std::string>{"Near", "Edge"}));
    EXPECT_EQ(SpawnPoint::RandomPointInRadius(EnemyTag::Regular, {}, 1, 0, false), nullptr);
    // The count ignores distance, so Far is included, and the draws above did not mark any point
    // as taken.
    EXPECT_EQ(SpawnPoint::GetEmptyPointsCount(EnemyTag::Regular), 3);
}

TEST_F(ProviderFixture, MovingSpawnPointsPushesThemAwayFromThePlayerOnTheGround) {
    SpawnPoint& p = Point("P", {EnemyTag::Regular}, {3, 1, 4});
    game::Level& levelComponent = levelObject->AddComponent<game::Level>();
    levelComponent.SetWavesSpawnPoints({&p});
    // On the ground the point is 5 away from the origin, in direction (0.6, 0.8). Five more units
    // add (3, 4), which gives x 6 and z 8, and the height of 1 drops to 0.
    levelComponent.MoveSpawnPoints(0, 0, 5);
    const engine::Vector3 at = p.GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 6.0f);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
    EXPECT_FLOAT_EQ(at.z, 8.0f);
}

}  // namespace
