#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/navigation/GridGraph.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneSystem.h"
#include "tests/support/HeadlessWorld.h"

// A headless battle: 300 walkers from a template cross an arena with walls to a rally point,
// keeping clear of each other, while a turret finds the nearest walker by an overlap sphere every
// fixed step and casts a ray at it. The arena, its graph, its layers and the walker are content
// (tests/data/BattleScene).
using namespace engine;

namespace battle_scene {

struct TurretCounts {
    int steps = 0;
    int stepsWithTarget = 0;
    int clearShots = 0;
    int blockedShots = 0;
    int misses = 0;
    int wrongTargets = 0;
};

// Every fixed step: the nearest walker in range by an overlap sphere, then a ray at it that walls
// may stop. It also checks the overlap's answer against every walker in turn.
class Turret : public Component {
public:
    float range = 10;
    LayerMask targets;
    LayerMask sight;
    template <class V>
    void Visit(V& v) {
        v("range", range);
        v("targets", targets);
        v("sight", sight);
    }

    // Set by the test: every walker, for the check.
    std::vector<Ref<SphereCollider>>* walkers = nullptr;

    TurretCounts counts;

    void FixedUpdate() override {
        TurretCounts& c = counts;
        ++c.steps;
        const Vector3 muzzle = GetTransform().Position();
        const int count = PhysicsWorld::Current().OverlapSphereNonAlloc(muzzle, range, _found, targets);
        Collider* nearest = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (int i = 0; i < count; ++i) {
            const float distance = glm::distance(_found[std::size_t(i)]->GetBounds().center, muzzle);
            if (distance < best) {
                best = distance;
                nearest = _found[std::size_t(i)];
            }
        }
        if (walkers) CheckAgainstEveryWalker(muzzle, nearest);
        if (!nearest) return;
        ++c.stepsWithTarget;
        const Vector3 aim = nearest->GetBounds().center;
        RaycastHit hit;
        if (!PhysicsWorld::Current().Raycast(muzzle, aim - muzzle, hit, range + 1, sight)) {
            ++c.misses;
        } else if (hit.collider == nearest) {
            ++c.clearShots;
        } else {
            ++c.blockedShots;
        }
    }

private:
    void CheckAgainstEveryWalker(const Vector3& muzzle, Collider* nearest) {
        Collider* expected = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (const Ref<SphereCollider>& walker : *walkers) {
            const Bounds bounds = walker->GetBounds();
            const float distance = glm::distance(bounds.center, muzzle);
            if (distance <= range + bounds.extents.x && distance < best) {
                best = distance;
                expected = walker.Get();
            }
        }
        if (expected != nearest) ++counts.wrongTargets;
    }

    std::array<Collider*, 320> _found{};
};

struct Outcome {
    std::vector<Vector3> positions;
    int arrived = 0;
    int atRallyPoint = 0;
    int offTheGraph = 0;
    float farthestFromRally = 0;
    float closestPair = std::numeric_limits<float>::infinity();
    TurretCounts turret;
};

constexpr int kColumns = 20;
constexpr int kRows = 15;
const Vector3 kRallyPoint(0, 0, 18);

Outcome RunBattle() {
    EngineOptions options;
    options.contentFolder = testing_support::SourceRoot() / "tests" / "data" / "BattleScene";
    testing_support::HeadlessWorld world(options);
    Engine& engine = world.Engine();
    engine.Scenes().LoadScene("BattleArena");
    world.Frames(1);

    Turret* turret = engine.Scenes().FindFirstObjectOfType<Turret>();
    EXPECT_NE(turret, nullptr);
    std::vector<Ref<SphereCollider>> walkers;
    std::vector<Ref<NavigationAgent>> agents;
    SceneObject& walker = engine.Assets().LoadTemplate("Walker");
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            SceneObject& copy = Instantiate(walker);
            copy.GetTransform().SetPosition({-14.25f + 1.5f * float(column), 0, -27.0f + float(row)});
            copy.GetComponent<NavigationAgent>()->SetDestination(kRallyPoint);
            walkers.emplace_back(copy.GetComponent<SphereCollider>());
            agents.emplace_back(copy.GetComponent<NavigationAgent>());
        }
    }
    if (turret) turret->walkers = &walkers;

    world.Seconds(60);

    Outcome outcome;
    const auto* graph = dynamic_cast<const GridGraph*>(engine.Navigation().FirstGraph());
    EXPECT_NE(graph, nullptr);
    for (const Ref<NavigationAgent>& agent : agents) {
        const Vector3 position = agent->Position();
        outcome.positions.push_back(position);
        outcome.arrived += agent->ReachedEndOfPath() ? 1 : 0;
        outcome.atRallyPoint += agent->ReachedDestination() ? 1 : 0;
        outcome.farthestFromRally = std::max(outcome.farthestFromRally, glm::distance(position, kRallyPoint));
        if (graph &&
            !graph->IsWalkableCell(int(std::floor(position.x + 30)), int(std::floor(position.z + 30)))) {
            ++outcome.offTheGraph;
        }
    }
    for (std::size_t i = 0; i < outcome.positions.size(); ++i) {
        for (std::size_t j = i + 1; j < outcome.positions.size(); ++j) {
            outcome.closestPair =
                std::min(outcome.closestPair, glm::distance(outcome.positions[i], outcome.positions[j]));
        }
    }
    if (turret) {
        turret->walkers = nullptr;
        outcome.turret = turret->counts;
    }
    return outcome;
}

}  // namespace battle_scene

ENGINE_REGISTER_COMPONENT(battle_scene::Turret, "Test.Turret");

class BattleSceneTests : public testing::Test {
protected:
    BattleSceneTests() { Log::SetConsoleEnabled(false); }
    ~BattleSceneTests() override { Log::SetConsoleEnabled(true); }
};

TEST_F(BattleSceneTests, ThreeHundredWalkersCrossTheArenaPastATurretThatAimsAtTheNearestEveryStep) {
    const battle_scene::Outcome outcome = battle_scene::RunBattle();
    ASSERT_EQ(outcome.positions.size(), std::size_t(battle_scene::kColumns * battle_scene::kRows));

    // Everyone got there: gathered round the rally point (300 bodies take some room), the first at
    // it, none inside a wall or another walker (radius 0.4 each).
    EXPECT_EQ(outcome.arrived, 300);
    EXPECT_GE(outcome.atRallyPoint, 1);
    EXPECT_LT(outcome.farthestFromRally, 15.0f);
    EXPECT_EQ(outcome.offTheGraph, 0);
    EXPECT_GE(outcome.closestPair, 0.6f);

    // The turret worked every fixed step of the minute, always on the true nearest walker; its rays
    // met that walker or a wall in front of it, never nothing.
    const battle_scene::TurretCounts& turret = outcome.turret;
    EXPECT_NEAR(turret.steps, 3000, 1);
    EXPECT_GT(turret.stepsWithTarget, 50);
    EXPECT_EQ(turret.wrongTargets, 0);
    EXPECT_EQ(turret.misses, 0);
    EXPECT_GT(turret.clearShots, 0);
    EXPECT_GT(turret.blockedShots, 0);
}

TEST_F(BattleSceneTests, TheSameBattleRunsTheSameWayTwice) {
    const battle_scene::Outcome first = battle_scene::RunBattle();
    const battle_scene::Outcome second = battle_scene::RunBattle();
    ASSERT_EQ(first.positions.size(), second.positions.size());
    for (std::size_t i = 0; i < first.positions.size(); ++i) {
        EXPECT_EQ(first.positions[i], second.positions[i]) << "walker " << i;
    }
    EXPECT_EQ(first.turret.clearShots, second.turret.clearShots);
    EXPECT_EQ(first.turret.blockedShots, second.turret.blockedShots);
}
