/*
 * Checks that agents with an avoidance body keep apart while a simulator is present, and that
 * sharing the work among helper threads does not change the result. The fixture tests set up
 * agents and bodies on one graph, step until the paths end and compare the least distance seen
 * with the sum of the radii. The helper tests build their own loop, scenes and navigation system,
 * so that runs differ only in their helper counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/WorkerGroup.h"
#include "engine/core/Exceptions.h"
#include "engine/core/FrameLoop.h"
#include "engine/navigation/GridGraph.h"
#include "engine/scene/SceneSystem.h"
#include "tests/engine/navigation/NavigationTestSupport.h"

using namespace engine;
using navigation_tests::HorizontalDistance;

class AvoidanceTests : public navigation_tests::NavigationFixture {
protected:
    // Steps until every agent's end-of-path flag is up (or the step limit), recording the least
    // distance between any two of `agents` on the way.
    int RunUntilArrived(const std::vector<NavigationAgent*>& agents, int limit, float& closest) {
        // Callers pass this in uninitialised. Distances are sampled after each step, so what
        // happens within a step is not seen.
        closest = 1e9f;
        for (int step = 1; step <= limit; ++step) {
            Step();
            bool all = true;
            for (std::size_t i = 0; i < agents.size(); ++i) {
                all = all && agents[i]->ReachedEndOfPath();
                // Starting at i + 1 measures each pair once and never an agent against itself.
                for (std::size_t j = i + 1; j < agents.size(); ++j) {
                    closest =
                        std::min(closest, HorizontalDistance(agents[i]->Position(), agents[j]->Position()));
                }
            }
            if (all) return step;
        }
        // One past the limit, so a caller's check that the result is at most `limit` fails when
        // some agent has not ended its path.
        return limit + 1;
    }
};

TEST_F(AvoidanceTests, TwoAgentsMeetingHeadOnGiveWayAndBothArrive) {
    Use("Arena");
    Simulator();
    NavigationAgent& east = Agent({-10, 0, 0}, 3.0f, true);
    NavigationAgent& west = Agent({10, 0, 0}, 3.0f, true);
    east.SetDestination({10, 0, 0});
    west.SetDestination({-10, 0, 0});
    float closest;
    // 20 units at 3 a second take about 6.7 s; 600 steps of 0.02 s are 12 s, which leaves time for
    // the detour.
    EXPECT_LE(RunUntilArrived({&east, &west}, 600, closest), 600);
    EXPECT_GE(closest, 0.95f) << "two radii of 0.5 apart at the least";
    EXPECT_TRUE(east.ReachedDestination());
    EXPECT_TRUE(west.ReachedDestination());
}

TEST_F(AvoidanceTests, WithoutASimulatorOrWithAvoidanceOffAgentsWalkThroughEachOther) {
    Use("Arena");
    NavigationAgent& east = Agent({-10, 0, 0}, 3.0f, true);
    NavigationAgent& west = Agent({10, 0, 0}, 3.0f, true);
    east.SetDestination({10, 0, 0});
    west.SetDestination({-10, 0, 0});
    float closest;
    RunUntilArrived({&east, &west}, 600, closest);
    // They close at 6 units a second, 0.12 a step, so some sample finds them at most about 0.06
    // apart if they walk straight through each other.
    EXPECT_LT(closest, 0.1f);

    // Now there is a simulator, but both agents opt out of it. Each walks back to where it came
    // from, so they meet once more.
    Simulator();
    east.SetLocalAvoidance(false);
    west.SetLocalAvoidance(false);
    east.SetDestination({-10, 0, 0});
    west.SetDestination({10, 0, 0});
    RunUntilArrived({&east, &west}, 600, closest);
    EXPECT_LT(closest, 0.1f);
}

TEST_F(AvoidanceTests, AgentsGoAroundABodyThatDoesNotMoveItself) {
    Use("Arena");
    Simulator();
    SceneObject& post = SceneObject::Create("Post");
    // The post has an avoidance body but no NavigationAgent, so nothing walks it and the agent has
    // to do all the giving way.
    post.AddComponent<AvoidanceAgent>().SetRadius(1.0f);
    // The small offset in z keeps the approach from being exactly symmetric, so one side of the
    // post is the nearer.
    NavigationAgent& agent = Agent({-6, 0, 0.01f}, 3.0f, true);
    agent.SetDestination({6, 0, 0});
    float closest = 1e9f;
    for (int i = 0; i < 400 && !agent.ReachedDestination(); ++i) {
        Step();
        closest = std::min(closest, HorizontalDistance(agent.Position(), Vector3(0.0f)));
    }
    EXPECT_TRUE(agent.ReachedDestination());
    // The radii add up to 1.5; 0.05 is allowed for overlap.
    EXPECT_GE(closest, 1.45f);
    // The post counts as an avoidance agent as well as the walker.
    EXPECT_EQ(Navigation().AvoidanceAgentCount(), 2u);
}

TEST_F(AvoidanceTests, ACrowdSentToOnePointEndsItsPathsAroundItWithoutPilingUp) {
    Use("Arena");
    Simulator();
    std::vector<NavigationAgent*> crowd;
    for (int i = 0; i < 24; ++i) {
        // 24 agents on a circle of radius 12, one every 15 degrees.
        const float angle = float(i) * 2.0f * kPi / 24.0f;
        NavigationAgent& agent = Agent({12 * std::cos(angle), 0, 12 * std::sin(angle)}, 3.0f, true);
        agent.SetDestination({0, 0, 0.5f});
        crowd.push_back(&agent);
    }
    float closest;
    const int steps = RunUntilArrived(crowd, 1500, closest);
    EXPECT_LE(steps, 1500) << "every agent ends its path, the far ones crowded out";
    // In the crush around the point, bodies of radius 0.5 may overlap by up to 0.2, more than the
    // 0.05 allowed to two agents meeting.
    EXPECT_GE(closest, 0.8f);
    int atTheDestination = 0;
    for (NavigationAgent* agent : crowd) {
        atTheDestination += agent->ReachedDestination() ? 1 : 0;
        // Without gaps, 24 discs of radius 0.5 fill a disc of radius sqrt(24 * 0.25), about 2.45.
        // A limit of 4 leaves room for gaps but not for an agent that gave up far out.
        EXPECT_LT(HorizontalDistance(agent->Position(), {0, 0, 0.5f}), 4.0f);
    }
    // The point has room for some of the crowd but not for 24 bodies, so the others must end their
    // paths without reaching the destination.
    EXPECT_GE(atTheDestination, 1);
    EXPECT_LT(atTheDestination, 24);
    // Arrived, they stand.
    std::vector<Vector3> before;
    for (NavigationAgent* agent : crowd) before.push_back(agent->Position());
    for (int i = 0; i < 50; ++i) Step();
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        // A little settling is allowed over this second, but nobody may be pushed away or start
        // walking again.
        EXPECT_LT(HorizontalDistance(crowd[i]->Position(), before[i]), 0.3f) << i;
        EXPECT_TRUE(crowd[i]->ReachedEndOfPath()) << i;
    }
}

TEST_F(AvoidanceTests, AgentsWalkingToABodyEndTheirPathsAgainstIt) {
    Use("Arena");
    Simulator();
    SceneObject& player = SceneObject::Create("Player");
    player.GetTransform().SetPosition({0, 0, 0});
    // The body stands on the very point the crowd is sent to, so no agent can get there.
    player.AddComponent<AvoidanceAgent>().SetRadius(1.5f);
    std::vector<NavigationAgent*> crowd;
    for (int i = 0; i < 8; ++i) {
        const float angle = float(i) * 2.0f * kPi / 8.0f;
        NavigationAgent& agent = Agent({8 * std::cos(angle), 0, 8 * std::sin(angle)}, 3.0f, true);
        agent.SetDestination(Vector3(0.0f));
        crowd.push_back(&agent);
    }
    float closest;
    EXPECT_LE(RunUntilArrived(crowd, 600, closest), 600);
    for (NavigationAgent* agent : crowd) {
        const float distance = HorizontalDistance(agent->Position(), Vector3(0.0f));
        // Touching the body means 1.5 + 0.5 = 2 units between centres. At that distance the circle
        // is about 12.6 units round, enough for eight agents 1 unit wide to stand side by side.
        EXPECT_GT(distance, 1.9f);
        EXPECT_LT(distance, 3.5f);
        EXPECT_FALSE(agent->ReachedDestination());
    }
}

namespace {

// Two blocks of 120 agents crossing each other with avoidance on an open field, stepped `steps` times
// with the avoiding velocities worked out on helper threads: `helpers` holds their count for each of as
// many equal runs of steps, set between two steps. Where everyone stands at the end.
std::vector<Vector3> CrossingPositions(const std::vector<unsigned>& helpers, int steps) {
    FrameLoopOptions options;
    options.fixedFrameTime = true;
    FrameLoop loop(options);
    // The scenes and the navigation system are built on `loop` and declared after it, so they are
    // destroyed before it.
    SceneSystem scenes(loop);
    NavigationSystem navigation(loop);
    navigation.AddGraph(std::make_shared<GridGraph>("Field", Vector3(-40, 0, -40), 80, 80, 1.0f,
                                                    std::vector<std::uint8_t>(80 * 80, 1)));
    scenes.ActiveScene().CreateObject("Simulator").AddComponent<AvoidanceSimulator>();
    std::vector<NavigationAgent*> agents;
    for (int i = 0; i < 240; ++i) {
        SceneObject& object = scenes.ActiveScene().CreateObject("Agent");
        auto& agent = object.AddComponent<NavigationAgent>();
        agent.SetRadius(0.4f);
        object.AddComponent<AvoidanceAgent>().SetRadius(0.4f);
        const float side = i < 120 ? -1.0f : 1.0f;
        const int place = i % 120;
        // Each block has 8 columns of 15 agents, 1.2 apart. For i = 17 the column is 1 and the row
        // 2, so the agent starts at x = -13.2, z = -6.6.
        const Vector3 at(side * (12 + 1.2f * float(place / 15)), 0, -9 + 1.2f * float(place % 15));
        agent.Teleport(at);
        // The mirrored x with the same z sends each block straight through the other.
        agent.SetDestination({-at.x, 0, at.z});
        agents.push_back(&agent);
    }
    // Two posts the crowd goes around.
    for (float z : {-3.0f, 3.0f}) {
        SceneObject& post = scenes.ActiveScene().CreateObject("Post");
        post.GetTransform().SetPosition({0, 0, z});
        post.AddComponent<AvoidanceAgent>().SetRadius(1.0f);
    }
    // With four counts and 800 steps, step 199 gives 199 * 4 / 800 = 0 and step 200 gives 1.
    // Multiplying before dividing keeps the index below the number of counts.
    for (int i = 0; i < steps; ++i) {
        // Unchanged within a run of steps, which keeps the helpers.
        navigation.SetAvoidanceHelpers(helpers[std::size_t(i) * helpers.size() / std::size_t(steps)]);
        navigation.Step(0.02f);
    }
    std::vector<Vector3> positions;
    for (NavigationAgent* agent : agents) positions.push_back(agent->Position());
    return positions;
}

}  // namespace

// The helper threads change who works a velocity out, never the velocity, also when their count
// changes between the steps of one crowd (fewer, none, then more again).
TEST(AvoidanceHelpersTests, ACrowdMovesTheSameWithAndWithoutHelperThreads) {
    const std::vector<Vector3> alone = CrossingPositions({0}, 800);
    // Below this number of bodies the work would not be shared, and the comparison would prove
    // nothing about the helpers.
    ASSERT_LE(NavigationSystem::kParallelBodies, alone.size()) << "the crowd is big enough to be shared";
    std::size_t crossed = 0;
    // The first 120 start at negative x and have crossed once x is positive; for the others it is
    // the reverse.
    for (std::size_t i = 0; i < alone.size(); ++i) crossed += (i < 120) == (alone[i].x > 0.0f) ? 1 : 0;
    EXPECT_GT(crossed, alone.size() / 2) << "the blocks have passed through each other";
    // The last list changes the count at steps 200, 400 and 600.
    for (const std::vector<unsigned>& helpers :
         {std::vector<unsigned>{1}, std::vector<unsigned>{2}, std::vector<unsigned>{3},
          std::vector<unsigned>{3, 1, 0, 2}}) {
        const std::vector<Vector3> shared = CrossingPositions(helpers, 800);
        ASSERT_EQ(shared.size(), alone.size());
        const std::string with = ::testing::PrintToString(helpers) + " helpers";
        for (std::size_t i = 0; i < alone.size(); ++i) {
            // Compared exactly and not within a tolerance, since a difference in the last bit
            // would grow over the steps as agents react to each other.
            ASSERT_EQ(shared[i].x, alone[i].x) << "agent " << i << " with " << with;
            ASSERT_EQ(shared[i].z, alone[i].z) << "agent " << i << " with " << with;
        }
    }
}

// A helper count past the worker group's limit is refused when it is set, not at the first crowded step
// (which would then fail every step).
TEST(AvoidanceHelpersTests, TooManyHelpersAreRefusedWhenSet) {
    FrameLoopOptions options;
    options.fixedFrameTime = true;
    FrameLoop loop(options);
    NavigationSystem navigation(loop);
    EXPECT_THROW(navigation.SetAvoidanceHelpers(WorkerGroup::MaxHelpers + 1), ArgumentOutOfRangeException);
    // The limit itself is still accepted, also after a refused call.
    EXPECT_NO_THROW(navigation.SetAvoidanceHelpers(WorkerGroup::MaxHelpers));
}
