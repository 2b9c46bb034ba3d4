#include "game/Battle/Player/EnemyFinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Health.h"
#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace {

using engine::Vector3;

// The finder over a registry of enemies placed by each test around the player at the origin; the
// target interval is 1 s and the search range 10.
struct EnemyFinderFixture : ::testing::Test {
    units_test::UnitsTestContext context;
    levels_test::RecordingPublisher<game::BossSpawnedEvent> bosses;
    game::LazyPlayer player{context.Root()};
    game::EnemiesContainer registry{player, bosses, &context.World().Engine().Physics()};
    game::EnemyFinder finder{context.Globals(), registry};
    std::vector<std::string> changes;
    game::Event<game::Unit*>::Subscription subscription = finder.OnTargetChanged.Subscribe(
        [this](game::Unit* unit) { changes.push_back(unit ? unit->GetObject().Name() : "none"); });

    game::Enemy& Place(std::string name, Vector3 position) {
        game::Enemy& enemy = context.SpawnEnemy(std::move(name));
        enemy.GetTransform().SetPosition(position);
        registry.TryAddEnemy(enemy);
        return enemy;
    }
    void Step() { finder.OnUpdate({0, 0, 0}, 10); }
};

TEST_F(EnemyFinderFixture, AValidTargetYieldsToANearerOneOnlyAfterMoreThanTheInterval) {
    context.Globals().updateTargetInterval = 1;
    Place("far", {0, 0, 8});
    Step();
    ASSERT_EQ(changes, std::vector<std::string>{"far"});
    context.World().Seconds(0.2);
    Place("near", {0, 0, 3});
    Step();
    context.World().Seconds(0.7);
    Step();
    EXPECT_EQ(finder.Target()->GetObject().Name(), "far") << "0.9 s after the choice the old target stays";
    context.World().Seconds(0.2);
    Step();
    EXPECT_EQ(changes, (std::vector<std::string>{"far", "near"}));
}

TEST_F(EnemyFinderFixture, ADeadTargetOrOneOutOfRangeIsReplacedAtOnce) {
    game::Enemy& first = Place("first", {0, 0, 4});
    Step();
    Place("second", {0, 0, 6});
    first.Health()->SetDead();
    Step();
    EXPECT_EQ(changes, (std::vector<std::string>{"first", "second"}));

    // Out of the saved range plus its size (1): 11 is beyond 10 + 1, so it goes without a wait.
    finder.Target()->GetTransform().SetPosition({0, 0, 11.5f});
    Step();
    EXPECT_EQ(changes, (std::vector<std::string>{"first", "second", "none"}));
}

TEST_F(EnemyFinderFixture, TheTargetBoundsAreStrictOnTheGroundPlane) {
    context.Globals().minimumMinAttackRange = 2;
    game::Enemy& unit = Place("unit", {0, 0, 0});
    finder.FindTarget({0, 0, 0}, 5, true);
    struct Case {
        Vector3 position;
        bool correct;
    };
    // Size 1: correct strictly between 2 and 6; height does not count.
    const Case cases[] = {
        {{0, 0, 2}, false}, {{0, 9, 2.01f}, true}, {{3.6f, 0, 4.8f}, false}, {{0, 0, 5.99f}, true}};
    for (const Case& c : cases) {
        unit.GetTransform().SetPosition(c.position);
        EXPECT_EQ(finder.TargetCorrect({0, 0, 0}, unit), c.correct) << c.position.x << " " << c.position.z;
    }
}

TEST_F(EnemyFinderFixture, AStillValidTargetIsDroppedWhenTheIntervalPassesWithNoCandidate) {
    Place("only", {0, 0, 4});
    Step();
    // A candidate of null while the target is valid: kept within the interval, dropped after it.
    finder.CheckTargetChange({0, 0, 0}, nullptr);
    EXPECT_NE(finder.Target(), nullptr);
    context.World().Seconds(1.1);
    finder.CheckTargetChange({0, 0, 0}, nullptr);
    EXPECT_EQ(finder.Target(), nullptr);
    EXPECT_EQ(changes, (std::vector<std::string>{"only", "none"}));
}

}  // namespace
