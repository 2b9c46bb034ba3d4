/*
 * Checks how targets are picked for each side: the player's side gets the nearest enemy in the
 * registry, the enemies' side gets the player, and an answer may be reused within a frame. The
 * last test covers the choice of waypoints and targeting points, which goes through static
 * functions and not the finder. Tests place units by hand and advance a frame where an earlier
 * answer must not carry over.
 */
#include "game/Battle/LevelSpace/Targeting/EnemyTargetFinder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Enemies/WayPoints/WayPoint.h"
#include "game/Battle/Enemies/WayPoints/WayPointManager.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Weapons/TargetingPoint.h"
#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace {

using game::EnemyTag;
using game::Faction;

struct FinderFixture : ::testing::Test {
    units_test::UnitsTestContext context;
    game::PlayerCore* player = nullptr;
    std::unique_ptr<engine::Container> scope;
    std::unique_ptr<game::LazyPlayer> lazy;
    levels_test::RecordingPublisher<game::BossSpawnedEvent> bosses;
    std::unique_ptr<game::EnemiesContainer> registry;
    std::unique_ptr<game::EnemyTargetFinder> finder;

    // Each step needs the one before: the player goes into a container, the lazy player resolves
    // from it, and the registry and finder take the lazy player. The registry gets no physics
    // world here, so distance and state decide, not obstacles.
    FinderFixture() {
        player = &context.SpawnPlayer();
        engine::ContainerBuilder builder;
        builder.RegisterInstance(static_cast<game::IPlayer&>(*player)).As<game::IPlayer>();
        scope = builder.Build();
        lazy = std::make_unique<game::LazyPlayer>(*scope);
        registry = std::make_unique<game::EnemiesContainer>(*lazy, bosses);
        finder = std::make_unique<game::EnemyTargetFinder>(*registry, *lazy, context.World().Loop());
    }
    ~FinderFixture() override { registry.reset(); }

    // The order of calls matters to tests with ties, because the enemy filed later is walked
    // first.
    game::Enemy& Filed(const std::string& name, engine::Vector3 at, EnemyTag tag = EnemyTag::Regular) {
        game::Enemy& enemy = context.SpawnEnemy(name, {}, Faction::Enemy, tag);
        enemy.GetTransform().SetPosition(at);
        registry->TryAddEnemy(enemy);
        return enemy;
    }
    static std::string Name(game::Unit* unit) { return unit ? unit->GetObject().Name() : "none"; }
};

TEST_F(FinderFixture, TheNearestHittableEnemyIsTheAnswerAndTiesKeepTheFirstMet) {
    Filed("Far", {0, 0, 6});
    Filed("NearA", {3, 0, 0});
    Filed("NearB", {0, 5, -3});  // the same ground distance, filed later: walked first
    Filed("Hidden", {1, 0, 0}, EnemyTag::Untargetable);
    EXPECT_EQ(Name(finder->TryGetUnitInRangeAtPoint(Faction::Player, {}, 10)), "NearB");
    // Starts a new frame, so that the answer found with range 10 is out of play. The nearest
    // targetable enemies stand 3 away, too far for a range of 2.
    context.World().Frames(1);
    EXPECT_EQ(Name(finder->TryGetUnitInRangeAtPoint(Faction::Player, {}, 2)), "none");
}

TEST_F(FinderFixture, AFramesAnswerIsReusedOnlyForTheSameQuestion) {
    Filed("Left", {-4, 0, 0});
    Filed("Right", {4, 0, 0});
    EXPECT_EQ(Name(finder->TryGetUnitInRangeAtPoint(Faction::Player, {-4, 0, 0}, 1)), "Left");
    EXPECT_EQ(Name(finder->TryGetUnitInRangeAtPoint(Faction::Player, {-4, 0, 0}, 1)), "Left");
    // Asked of another point or range in the same frame, the search runs again.
    EXPECT_EQ(Name(finder->TryGetUnitInRangeAtPoint(Faction::Player, {4, 0, 0}, 1)), "Right");
    EXPECT_EQ(Name(finder->TryGetUnitInRangeAtPoint(Faction::Player, {4, 0, 0}, 0.1f)), "Right");
    // Both enemies are 4 away from the origin, so a "Right" left over from the previous question
    // would show up here.
    EXPECT_EQ(Name(finder->TryGetUnitInRangeAtPoint(Faction::Player, {0, 0, 0}, 1)), "none");
}

TEST_F(FinderFixture, EnemiesFindOnlyALivingPlayerWithinItsSizeAndTheRange) {
    player->GetTransform().SetPosition({0, 0, 0});
    // The player's size is added to the range of 2, and the two points asked from lie 0.01 to
    // either side of that sum.
    const float reach = player->Size() + 2;
    EXPECT_EQ(finder->TryGetUnitInRangeAtPoint(Faction::Enemy, {reach - 0.01f, 0, 0}, 2), player);
    EXPECT_EQ(finder->TryGetUnitInRangeAtPoint(Faction::Enemy, {reach + 0.01f, 0, 0}, 2), nullptr);
    player->SetDead();
    // A new frame rules out a reused answer. The next question is asked from the player's own
    // position, so only its death can explain the null.
    context.World().Frames(1);
    EXPECT_EQ(finder->TryGetUnitInRangeAtPoint(Faction::Enemy, {0, 0, 0}, 2), nullptr);
}

TEST_F(FinderFixture, WaypointsAreChosenByNameListsAndTargetingPointsByTheirTimings) {
    auto point = [](const std::string& name, engine::Vector3 at) -> engine::SceneObject& {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.GetTransform().SetPosition(at);
        return object;
    };
    point("A", {1, 0, 0}).AddComponent<game::WayPoint>();
    point("B", {2, 0, 0}).AddComponent<game::WayPoint>();
    point("C", {0, 9, 1}).AddComponent<game::WayPoint>();
    game::WayPoint* found = nullptr;
    const std::vector<std::string> none;
    const std::vector<std::string> ab{"A", "B"};
    const std::vector<std::string> a{"A"};
    // Empty lists restrict nothing. Height is ignored, so C, 9 up and 1 along, ties with A at a
    // distance of 1.
    ASSERT_TRUE(game::WayPointManager::TryGetNearest({}, found, none, none));
    EXPECT_EQ(found->Name(), "A");  // C is as near on the ground and enabled later
    // The first list names the points allowed and the second those ruled out: A and B without A
    // leaves B. With A in both lists, as in the check after it, nothing is left and the search
    // fails.
    ASSERT_TRUE(game::WayPointManager::TryGetNearest({}, found, ab, a));
    EXPECT_EQ(found->Name(), "B");
    EXPECT_FALSE(game::WayPointManager::TryGetNearest({}, found, a, a));
    EXPECT_TRUE(game::WayPointManager::TryGetByName("C", found));

    auto& held = point("Held", {1, 0, 0}).AddComponent<game::TargetingPoint>();
    point("Out", {9, 0, 0}).AddComponent<game::TargetingPoint>();
    // `held` is unavailable until time 5, and the other point, 9 away, is outside both radii, so
    // the random pick has at most one candidate. At time 4 there is none. At time 5, with a radius
    // equal to the distance of 1, `held` is found, so both limits are inclusive.
    const game::TargetingPoint::Timings timings{{&held, 5.0f}};
    EXPECT_EQ(game::TargetingPoint::RandomPointInRadius({}, 3, &timings, 4.0f), nullptr);
    EXPECT_EQ(game::TargetingPoint::RandomPointInRadius({}, 1, &timings, 5.0f), &held);
}

}  // namespace
