/*
 * Checks path finding on graphs that the fixture loads by name, from the shape of a single path to
 * the order in which waiting searches are served. FindPath answers within the call, while
 * RequestPath and an agent's destination put a search in a queue that is worked off in fixed
 * steps. Tests of the queue therefore set the budget first, queue the work, then call Step and
 * look at what is still pending. The helpers check a finished path leg by leg against its graph.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/math/Vectors.h"
#include "engine/navigation/GridGraph.h"
#include "tests/engine/navigation/NavigationTestSupport.h"

using namespace engine;
using math_tests::ExpectNear;

class NavPathTests : public navigation_tests::NavigationFixture {
protected:
    // Every leg of the path can be walked straight on `graph`.
    static void ExpectWalkable(const NavGraph& graph, const NavPath& path) {
        // Starts at the second point, so a path of no points or one point passes without any
        // check; callers assert the size or IsEmpty themselves.
        for (std::size_t i = 1; i < path.points.size(); ++i) {
            EXPECT_TRUE(graph.CanWalkStraight(path.points[i - 1], path.points[i], 0)) << "leg " << i;
        }
    }
    static float Length(const NavPath& path) {
        float length = 0;
        for (std::size_t i = 1; i < path.points.size(); ++i)
            length += glm::distance(path.points[i - 1], path.points[i]);
        return length;
    }
};

TEST_F(NavPathTests, APathGoesAroundWallsAndStraightAcrossOpenGround) {
    auto walled = Use("Walled");
    const NavPath path = Navigation().FindPath({1.5f, 0, 1.5f}, {8.5f, 0, 1.5f});
    // A straight path has two points, so three means at least one turn. The fatal assert also
    // keeps front() and back() off an empty vector.
    ASSERT_GE(path.points.size(), 3u);
    ExpectNear(path.points.front(), {1.5f, 0, 1.5f});
    ExpectNear(path.points.back(), {8.5f, 0, 1.5f});
    ExpectWalkable(*walled, path);
    float highest = 0;
    for (const Vector3& point : path.points) highest = std::max(highest, point.z);
    EXPECT_GE(highest, 5.0f) << "through the gap in the top row";
    // Corners only where the way turns: about two legs up and two down, not one per cell.
    EXPECT_LE(path.points.size(), 5u);
    // The limit is 2 * 5 + 1.5 = 11.5. Going 7 across while climbing from z 1.5 to 5 and back
    // takes at least sqrt(49 + 49), about 9.9, so only a small detour fits.
    EXPECT_LT(Length(path), 2 * std::sqrt(3.0f * 3.0f + 4.0f * 4.0f) + 1.5f);

    const NavPath open = Navigation().FindPath({0.5f, 0, 5.5f}, {9.2f, 0, 5.3f});
    // Just the two ends: no cell centres are put in between, and the last point is the exact
    // target.
    ASSERT_EQ(open.points.size(), 2u);
    ExpectNear(open.points[1], {9.2f, 0, 5.3f});
}

TEST_F(NavPathTests, AnUnreachableTargetEndsThePathAsNearAsTheGraphAllows) {
    auto islands = Use("Islands");
    const NavPath path = Navigation().FindPath({101, 0, 3}, {117, 0, 3});
    ASSERT_FALSE(path.IsEmpty());
    ExpectWalkable(*islands, path);
    EXPECT_FLOAT_EQ(path.points.back().x, 105.0f) << "the centre of the last cell before the gap";
}

TEST_F(NavPathTests, WithoutGraphsAPathIsTheStraightWay) {
    // No graph is in use here, so both ends must come back unchanged, height included.
    const NavPath path = Navigation().FindPath({1, 2, 3}, {-4, 0, 9});
    ASSERT_EQ(path.points.size(), 2u);
    ExpectNear(path.points[0], {1, 2, 3});
    ExpectNear(path.points[1], {-4, 0, 9});
}

TEST_F(NavPathTests, PointGraphPathsWalkAlongLinks) {
    auto ring = Use("Ring");
    const NavPath path = Navigation().FindPath({0, 0, -51}, {10, 2, -39});
    // The start, three linked nodes (round either side of the square), nothing cut across.
    ASSERT_EQ(path.points.size(), 4u);
    // The path ends on node 2 itself; the target (10, 2, -39) is not added as a fifth point.
    ExpectNear(path.points[1], ring->NodePosition(0));
    ExpectNear(path.points[3], ring->NodePosition(2));
    const bool viaOne = ApproxEqual(path.points[2], ring->NodePosition(1));
    const bool viaThree = ApproxEqual(path.points[2], ring->NodePosition(3));
    EXPECT_TRUE(viaOne || viaThree);
    // Both ways round are accepted above, but a repeated search must pick the same one, point for
    // point.
    EXPECT_EQ(Navigation().FindPath({0, 0, -51}, {10, 2, -39}).points, path.points)
        << "the same way every time";
}

TEST_F(NavPathTests, ARequestedPathIsServedAtTheNextFixedStep) {
    Use("Walled");
    Task<NavPath> request = Navigation().RequestPath({1.5f, 0, 1.5f}, {8.5f, 0, 1.5f});
    EXPECT_FALSE(request.IsCompleted());
    // At time scale 0 frames still run but no fixed step comes due, which tells a step apart from
    // a frame.
    world.Loop().SetTimeScale(0);
    world.Frames(3);
    EXPECT_FALSE(request.IsCompleted()) << "no fixed step while paused";
    world.Loop().SetTimeScale(1);
    Step();
    ASSERT_TRUE(request.IsCompletedSuccessfully());
    EXPECT_EQ(request.GetResult().points, Navigation().FindPath({1.5f, 0, 1.5f}, {8.5f, 0, 1.5f}).points);

    CancellationTokenSource cancel;
    Task<NavPath> dropped = Navigation().RequestPath({1.5f, 0, 1.5f}, {8.5f, 0, 1.5f}, cancel.Token());
    // Cancelled while still queued: the next step must complete the task as cancelled, so that
    // GetResult throws.
    cancel.Cancel();
    Step();
    ASSERT_TRUE(dropped.IsCompleted());
    EXPECT_THROW(dropped.GetResult(), OperationCanceledException);
}

// With a budget of one search a step, the queue shows its order: the request made before the step,
// then the agents in the order they were enabled; each waits standing, and one that asks again goes
// to the back.
TEST_F(NavPathTests, ThePathQueueServesRequestsAndAgentsInTurnWithinEachStepsBudget) {
    Use("Walled");
    Navigation().SetPathBudget(1);
    const Vector3 start{1.5f, 0, 1.5f};
    NavigationAgent& first = Agent(start);
    NavigationAgent& second = Agent(start + Vector3(0, 0, 1));
    NavigationAgent& third = Agent(start + Vector3(0, 0, 2));
    for (NavigationAgent* agent : {&first, &second, &third}) agent->SetDestination({8.5f, 0, 1.5f});
    // Asked for last, yet served first, because requests go ahead of the agents.
    Task<NavPath> request = Navigation().RequestPath(start, {8.5f, 0, 1.5f});

    Step();
    ASSERT_TRUE(request.IsCompletedSuccessfully());
    // The served request has left the count; the three agents remain.
    EXPECT_EQ(Navigation().QueuedPathCount(), 3u);
    for (NavigationAgent* agent : {&first, &second, &third}) {
        EXPECT_TRUE(agent->PathPending());
        EXPECT_FALSE(agent->HasPath());
    }
    ExpectNear(first.Position(), start);

    Step();
    EXPECT_FALSE(first.PathPending());
    EXPECT_TRUE(first.HasPath());
    EXPECT_TRUE(second.PathPending());
    ExpectNear(second.Position(), start + Vector3(0, 0, 1));
    // The first agent asks again: it waits behind the third.
    first.SearchPath();
    // The queue is now second, third, first, and each step takes one off the front until it is
    // empty.
    Step();
    EXPECT_FALSE(second.PathPending());
    EXPECT_TRUE(third.PathPending());
    EXPECT_TRUE(first.PathPending());
    Step();
    EXPECT_FALSE(third.PathPending());
    EXPECT_TRUE(first.PathPending());
    Step();
    EXPECT_FALSE(first.PathPending());
    EXPECT_EQ(Navigation().QueuedPathCount(), 0u);
}

TEST_F(NavPathTests, TheBudgetCountsSearchWorkAndAnAgentThatLeavesLeavesTheQueue) {
    Use("Walled");
    std::vector<NavigationAgent*> agents;
    for (int i = 0; i < 6; ++i) {
        const Vector3 at{1.5f, 0, 1.5f + float(i)};
        agents.push_back(&Agent(at));
        // A search within one node: its work is kSearchWork and one node.
        agents.back()->SetDestination(at + Vector3(0.1f, 0, 0));
    }
    // Three searches cost 3 * kSearchWork plus three nodes, slightly over the budget, and the
    // third is still served: a search starts while budget is left, even if it then overruns.
    Navigation().SetPathBudget(3 * NavigationSystem::kSearchWork);
    Step();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(agents[std::size_t(i)]->PathPending()) << i;
    for (int i = 3; i < 6; ++i) EXPECT_TRUE(agents[std::size_t(i)]->PathPending()) << i;
    EXPECT_EQ(Navigation().QueuedPathCount(), 3u);

    // A disabled agent is no longer waited for; a destroyed one neither.
    agents[3]->GetObject().SetActive(false);
    EXPECT_EQ(Navigation().QueuedPathCount(), 2u);
    // The pointer in agents[4] dangles from here on, so the loops below leave that index out.
    DestroyImmediate(agents[4]->GetObject());
    EXPECT_EQ(Navigation().QueuedPathCount(), 1u);

    // Without a budget the whole queue is served at once.
    Navigation().SetPathBudget(0);
    // Agent 5 still waits, so four searches are queued, one more than the earlier budget let
    // through in a step.
    for (int i = 0; i < 3; ++i) agents[std::size_t(i)]->SearchPath();
    Step();
    EXPECT_EQ(Navigation().QueuedPathCount(), 0u);
    for (int i : {0, 1, 2, 5}) EXPECT_FALSE(agents[std::size_t(i)]->PathPending()) << i;
}

TEST_F(NavPathTests, TheNearestNodeOfTheWholeFacilityAndOfItsFirstGraph) {
    auto walled = Use("Walled");
    auto islands = Use("Islands");
    const std::vector<const NavGraph*> inUse = {walled.get(), islands.get()};
    EXPECT_EQ(Navigation().Graphs(), inUse);
    EXPECT_EQ(Navigation().FirstGraph(), walled.get());

    // The point lies 1 from the second graph's edge at x = 100 and 89 from the first graph's edge
    // at x = 10, so the two queries must disagree.
    const NearestNode any = Navigation().GetNearest({99, 0, 1});
    EXPECT_EQ(any.graph, islands.get());
    ExpectNear(any.position, {100, 0, 1});
    const NearestNode first = Navigation().GetNearestInFirstGraph({99, 0, 1});
    EXPECT_EQ(first.graph, walled.get());
    ExpectNear(first.position, {10, 0, 1});

    Navigation().RemoveGraph(*walled);
    Navigation().RemoveGraph(*islands);
    // With no graph left the result is invalid, but its position is still the point asked about.
    const NearestNode none = Navigation().GetNearest({3, 4, 5});
    EXPECT_FALSE(none.IsValid());
    ExpectNear(none.position, {3, 4, 5});
}

TEST_F(NavPathTests, AGraphThatDoesNotExistIsAnErrorNamingIt) {
    try {
        Navigation().LoadGraph("Nowhere");
        // FAIL records the failure and returns from the test, so the handler below sees only what
        // LoadGraph throws.
        FAIL() << "no error";
    } catch (const KeyNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("\"Nowhere\""), std::string::npos) << e.what();
    }
    EXPECT_EQ(Navigation().LoadGraph("Walled"), Navigation().LoadGraph("Walled")) << "read once";
}
