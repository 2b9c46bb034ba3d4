/*
 * Walks agents through fixed steps and checks what they report and where they stand and face. Each
 * test places an agent with the fixture's Agent(), gives it a destination, then calls Step() and
 * reads the agent back. A new destination only marks the path as pending; the next step finds the
 * path and starts the walk, so several tests check the flags before and after that first step.
 * Tests that call no Use() have no graph, and there the agent walks straight. The step counts and
 * bounds assume a fixed step of 0.02 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>

#include "engine/core/Exceptions.h"
#include "engine/navigation/GridGraph.h"
#include "engine/navigation/NavigationGraphs.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/AssetSource.h"
#include "engine/scene/Instantiate.h"
#include "tests/engine/navigation/NavigationTestSupport.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using math_tests::ExpectNear;
using navigation_tests::HorizontalDistance;

class NavigationAgentTests : public navigation_tests::NavigationFixture {};

TEST_F(NavigationAgentTests, AnAgentWalksItsPathAtItsSpeedAndReportsArriving) {
    auto walled = Use("Walled");
    const auto& grid = static_cast<const GridGraph&>(*walled);
    NavigationAgent& agent = Agent({1.5f, 0, 1.5f}, 2.0f);
    agent.SetDestination({8.5f, 0, 1.5f});
    EXPECT_TRUE(agent.PathPending());
    EXPECT_FALSE(agent.ReachedEndOfPath());

    Vector3 previous = agent.Position();
    int steps = 0;
    // The cap of 1000 steps, 20 s of walking, keeps an agent that never arrives from hanging the
    // test; the ASSERT after the loop then reports it.
    while (!agent.ReachedDestination() && steps < 1000) {
        Step();
        ++steps;
        const Vector3 now = agent.Position();
        // One step covers at most 2 * 0.02 = 0.04 units; the extra 1e-4 is for rounding.
        EXPECT_LE(glm::distance(previous, now), 2.0f * 0.02f + 1e-4f) << "step " << steps;
        // Flooring a position gives its cell because this grid starts at the origin with cells of
        // 1 unit. Checking after each step shows that the agent goes round the wall and not
        // through it.
        EXPECT_TRUE(grid.IsWalkableCell(int(std::floor(now.x)), int(std::floor(now.z)))) << "step " << steps;
        previous = now;
        // The first step must already have found the path, with its end still ahead.
        if (steps == 1) {
            EXPECT_FALSE(agent.PathPending());
            EXPECT_TRUE(agent.HasPath());
            EXPECT_FALSE(agent.ReachedEndOfPath());
        }
    }
    ASSERT_TRUE(agent.ReachedDestination());
    EXPECT_TRUE(agent.ReachedEndOfPath());
    EXPECT_LE(HorizontalDistance(agent.Position(), {8.5f, 0, 1.5f}), agent.EndReachedDistance());
    // At 2 units a second over a way of about 11.5 units.
    EXPECT_GT(float(steps) * 0.02f, 10.0f / 2.0f);
    // 11.5 units at 2 a second take 5.75 s, about 288 steps. The two bounds allow 5 to 6.5 s,
    // which is 250 to 325 steps.
    EXPECT_LT(float(steps) * 0.02f, 13.0f / 2.0f);
    // It came down the far side of the wall facing south.
    EXPECT_LT(agent.GetTransform().Forward().z, -0.5f);

    // Once arrived, the agent must hold its place without drifting or circling the end point.
    for (int i = 0; i < 20; ++i) Step();
    ExpectNear(agent.Position(), previous);

    // A new destination clears both arrival flags at once, before any step runs, so a caller never
    // reads the old arrival as the new one.
    agent.SetDestination({1.5f, 0, 5.5f});
    EXPECT_FALSE(agent.ReachedDestination());
    EXPECT_FALSE(agent.ReachedEndOfPath());
    EXPECT_TRUE(agent.PathPending());
}

TEST_F(NavigationAgentTests, AnAgentTurnsToWhereItWalksTheShortWayAtItsRotationSpeed) {
    struct Case {
        const char* name;
        Vector3 euler;                       // the start rotation
        std::optional<float> yawAfterTenth;  // degrees, after 0.1 s of turning at 90 degrees a second
    };
    // The agent walks east, which is yaw 90, and 0.1 s at 90 degrees a second turns it 9 degrees.
    // From 200 the short way is down by 110, giving 191; from -30 it is up by 120, giving -21.
    const Case cases[] = {
        {"facing north", {0, 0, 0}, 9},
        {"facing south-west", {0, 200, 0}, 191},
        {"facing north-west", {0, -30, 0}, -21},
        {"pitched", {20, 0, 0}, std::nullopt},  // not upright: only where it ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavigationAgent& agent = Agent(Vector3(0.0f));
        agent.SetRotationSpeed(90);
        agent.GetTransform().SetEulerAngles(c.euler);
        agent.SetDestination({10, 0, 0});
        for (int i = 0; i < 5; ++i) Step();
        if (c.yawAfterTenth) {
            const float yaw = *c.yawAfterTenth * kDegToRad;
            // Yaw 0 faces along z and yaw 90 along x, so the forward vector is (sin, 0, cos).
            ExpectNear(agent.GetTransform().Forward(), {std::sin(yaw), 0, std::cos(yaw)});
        }
        // Together with the first five this makes 100 steps, or 2 s: up to 180 degrees of turning,
        // enough for the longest turn here. At 3 units a second the agent has walked about 6 of
        // its 10 units, so it still has a direction to face.
        for (int i = 0; i < 95; ++i) Step();
        ExpectNear(agent.GetTransform().Forward(), Axis::Right);
        DestroyImmediate(agent.GetObject());
    }
}

TEST_F(NavigationAgentTests, ATurnIsBoundedByTheRotationSpeedEvenStraightBehindOrAtNoSpeed) {
    struct Case {
        const char* name;
        float rotationSpeed;
        float startYaw;     // degrees
        float turnedAfter;  // degrees turned after 0.1 s, either way
    };
    // Facing -90 with the way at 90, both ways round are equally long, so either is accepted. At
    // 1e5 degrees a second one step could turn 2000 degrees; the turn must stop at the 180 needed
    // and not overshoot.
    const Case cases[] = {
        {"straight behind", 90, -90, 9},
        {"no rotation speed", 0, 0, 0},
        {"half a circle a step", 1e5f, -90, 180},
        {"a negative speed turns as its size", -90, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavigationAgent& agent = Agent(Vector3(0.0f));
        agent.SetRotationSpeed(c.rotationSpeed);
        agent.GetTransform().SetEulerAngles({0, c.startYaw, 0});
        const Vector3 start = agent.GetTransform().Forward();
        agent.SetDestination({10, 0, 0});
        for (int i = 0; i < 5; ++i) Step();
        const Vector3 forward = agent.GetTransform().Forward();
        // A half turn has no single axis. A level forward vector rules out a turn that tips the
        // agent over instead of going round.
        EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
        // The angle between the two directions has no sign, so it fits a turn either way. Rounding
        // can push the dot product just past 1, where acos gives NaN, hence the clamp. Near 0 and
        // 180 degrees an error of 1e-7 already shows as nearly 0.03 degrees, hence the wide
        // tolerance.
        EXPECT_NEAR(std::acos(std::clamp(glm::dot(forward, start), -1.0f, 1.0f)) * kRadToDeg, c.turnedAfter,
                    0.05f);
        EXPECT_GT(agent.Position().x, 0.2f);  // it walks while it turns
        DestroyImmediate(agent.GetObject());
    }
}

// An agent on a child object turns from the way it faces in the world, its parent's turn included:
// turned by its parent between two steps, it turns back toward where it walks by its rotation speed.
TEST_F(NavigationAgentTests, AnAgentTurnedByItsParentTurnsBackFromWhereItFacesNow) {
    SceneObject& parent = SceneObject::Create("Parent");
    NavigationAgent& agent = Agent(Vector3(0.0f));
    agent.GetTransform().SetParent(&parent.GetTransform());
    // Fast enough to face east within a step, so the test starts from a known direction.
    agent.SetRotationSpeed(1e5f);
    agent.SetDestination({10, 0, 0});
    Step();
    Step();
    ExpectNear(agent.GetTransform().Forward(), Axis::Right);
    const float walked = agent.Position().x;
    EXPECT_GT(walked, 0.0f);
    agent.SetRotationSpeed(90);
    // The parent turns the agent 30 degrees further round, about where the agent stands.
    parent.GetTransform().SetPosition(agent.Position());
    // Moving the parent carries the child along. With a local offset of zero the agent is back
    // where it stood, and the parent's rotation then turns it on the spot instead of swinging it
    // through an arc.
    agent.GetTransform().SetLocalPosition(Vector3(0.0f));
    parent.GetTransform().SetEulerAngles({0, 30, 0});
    // 120 degrees less one step's turn of 1.8 gives 118.2.
    const float yawAfter = (90.0f + 30.0f - 90.0f * 0.02f) * kDegToRad;
    Step();
    ExpectNear(agent.GetTransform().Forward(), {std::sin(yawAfter), 0, std::cos(yawAfter)}, 1e-3f);
    EXPECT_GT(agent.Position().x, walked);
    // 28.2 degrees remain at 1.8 a step, so 16 steps would do.
    for (int i = 0; i < 30; ++i) Step();
    ExpectNear(agent.GetTransform().Forward(), Axis::Right, 1e-3f);
}

TEST_F(NavigationAgentTests, AnAgentThatMayNotMoveOrHasNoSpeedStands) {
    Use("Walled");
    NavigationAgent& still = Agent({1.5f, 0, 1.5f});
    still.SetCanMove(false);
    still.SetDestination({3.5f, 0, 1.5f});
    NavigationAgent& slow = Agent({1.5f, 0, 3.5f}, 0.0f);
    slow.SetDestination({3.5f, 0, 3.5f});
    for (int i = 0; i < 50; ++i) Step();
    ExpectNear(still.Position(), {1.5f, 0, 1.5f});
    ExpectNear(slow.Position(), {1.5f, 0, 3.5f});
    EXPECT_TRUE(still.HasPath()) << "its path is found all the same";
    EXPECT_FALSE(still.ReachedDestination());
    still.SetCanMove(true);
    slow.SetMaxSpeed(3);
    // One second at 3 units a second covers the 2 units that each agent has to go.
    for (int i = 0; i < 50; ++i) Step();
    EXPECT_TRUE(still.ReachedDestination());
    EXPECT_TRUE(slow.ReachedDestination());
}

TEST_F(NavigationAgentTests, AnUnreachableDestinationEndsThePathWithoutReachingTheDestination) {
    Use("Islands");
    NavigationAgent& agent = Agent({101, 0, 3});
    agent.SetDestination({117, 0, 3});
    // 4 s at 3 units a second is 12 units, far more than the 4 or so to the last point it can
    // reach.
    for (int i = 0; i < 200; ++i) Step();
    EXPECT_TRUE(agent.ReachedEndOfPath());
    EXPECT_FALSE(agent.ReachedDestination());
    EXPECT_NEAR(agent.Position().x, 105.0f, 0.25f);
}

TEST_F(NavigationAgentTests, TeleportPlacesAtOnceAndFindsANewPath) {
    Use("Walled");
    NavigationAgent& agent = Agent({1.5f, 0, 1.5f});
    agent.SetDestination({8.5f, 0, 1.5f});
    Step();
    agent.Teleport({8.5f, 0, 3.5f});
    ExpectNear(agent.Position(), {8.5f, 0, 3.5f});
    // A teleport keeps the destination but makes the old path out of date, so a new one is
    // pending.
    EXPECT_TRUE(agent.PathPending());
    Step();
    ASSERT_TRUE(agent.HasPath());
    ExpectNear(agent.Path().front(), {8.5f, 0, 3.5f});
    // Just the start and the destination: from the new place the straight way down x = 8.5 is
    // open, so no corner remains in the path.
    EXPECT_EQ(agent.Path().size(), 2u);
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_TRUE(agent.ReachedDestination());

    // Moving the object by hand moves the agent too.
    agent.GetTransform().SetPosition({0.5f, 0, 5.5f});
    ExpectNear(agent.Position(), {0.5f, 0, 5.5f});
}

TEST_F(NavigationAgentTests, AgentsStandStillWhileTheTimeScaleIsZero) {
    NavigationAgent& agent = Agent(Vector3(0.0f));
    agent.SetDestination({10, 0, 0});
    world.Loop().SetTimeScale(0);
    world.Frames(30);
    ExpectNear(agent.Position(), Vector3(0.0f));
    // No step ran in those frames, so even the search for the path is still waiting.
    EXPECT_TRUE(agent.PathPending());
    world.Loop().SetTimeScale(1);
    Step();
    EXPECT_GT(agent.Position().x, 0.0f) << "without a graph it walks straight";
}

TEST_F(NavigationAgentTests, ADocumentPutsItsGraphsInUseWhileEnabledAndNamesAMissingOne) {
    // This folder holds only the templates; the graphs they name come from the test data the
    // fixture's world is set up with.
    testing_support::TempFolder content;
    std::filesystem::create_directories(content.Path() / "Templates");
    std::ofstream(content.Path() / "Templates" / "Level.json") << R"({"name": "Level", "components": [
        {"type": "NavigationGraphs", "fields": {"graphs": ["Walled", "Ring"]}},
        {"type": "AvoidanceSimulator", "fields": {"timeHorizon": 2, "maxNeighbours": 4}}]})";
    std::ofstream(content.Path() / "Templates" / "Lost.json") << R"({"name": "Lost", "components": [
        {"type": "NavigationGraphs", "fields": {"graphs": ["Walled", "Atlantis"]}}]})";
    AssetRegistry& assets = world.Engine().Assets();
    assets.AddSource(std::make_unique<ContentFolderSource>(content.Path()));

    SceneObject& level = Instantiate(assets.LoadTemplate("Level"));
    ASSERT_EQ(Navigation().Graphs().size(), 2u);
    // The graphs go into use in the order the document lists them.
    EXPECT_EQ(Navigation().FirstGraph()->Name(), "Walled");
    ASSERT_NE(Navigation().Simulator(), nullptr);
    EXPECT_FLOAT_EQ(Navigation().Simulator()->TimeHorizon(), 2.0f);
    // Deactivating the object takes its graphs and its simulator out of use together, and
    // activating it again puts them back.
    level.SetActive(false);
    EXPECT_TRUE(Navigation().Graphs().empty());
    EXPECT_EQ(Navigation().Simulator(), nullptr);
    level.SetActive(true);
    EXPECT_EQ(Navigation().Graphs().size(), 2u);

    try {
        // The missing graph is reported when the template is loaded, before anything is
        // instantiated. The message must name both the graph and the document that asks for it.
        assets.LoadTemplate("Lost");
        FAIL() << "no error";
    } catch (const Exception& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("\"Atlantis\""), std::string::npos) << message;
        EXPECT_NE(message.find("Lost"), std::string::npos) << message;
    }
}
