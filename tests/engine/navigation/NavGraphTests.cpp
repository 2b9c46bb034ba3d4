/*
 * Checks the graphs as data, with no agent walking: which cells are open, which nodes are joined
 * and at what cost, the nearest node to a point, and whether a straight walk is clear. The graphs
 * are loaded by name from the test data, built directly in code, or parsed from short JSON texts
 * that must fail. "Walled" is 10 by 6 cells of 1 unit from the origin, with a wall at x = 4 that
 * leaves only z = 5 open; most expected numbers follow from that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/navigation/GridGraph.h"
#include "engine/navigation/PointGraph.h"
#include "tests/engine/navigation/NavigationTestSupport.h"

using namespace engine;
using math_tests::ExpectNear;

class NavGraphTests : public navigation_tests::NavigationFixture {
protected:
    // Loads a graph without putting it in use. The caller gets a plain reference, which `graph`
    // keeps valid, so a second call in one test may end the life of the first grid.
    const GridGraph& Grid(const char* name) {
        graph = Navigation().LoadGraph(name);
        const auto* grid = dynamic_cast<const GridGraph*>(graph.get());
        EXPECT_NE(grid, nullptr);
        return *grid;
    }
    std::shared_ptr<const NavGraph> graph;
};

TEST_F(NavGraphTests, GridRowsAreDrawnAsSeenFromAboveWithTheFarSideFirst) {
    const GridGraph& grid = Grid("Walled");
    EXPECT_EQ(grid.Width(), 10);
    EXPECT_EQ(grid.Depth(), 6);
    // The wall reaches z = 0 and leaves its gap at z = 5. Rows read in the opposite order would
    // put the gap at z = 0.
    EXPECT_FALSE(grid.IsWalkableCell(4, 0));
    EXPECT_FALSE(grid.IsWalkableCell(4, 4));
    EXPECT_TRUE(grid.IsWalkableCell(4, 5));
    EXPECT_TRUE(grid.IsWalkableCell(0, 0));
    // Cells outside the grid count as blocked, so callers need no range check of their own.
    EXPECT_FALSE(grid.IsWalkableCell(-1, 0));
    EXPECT_FALSE(grid.IsWalkableCell(10, 0));
    // A node lies at the centre of its cell, so cell (2, 3) is at (2.5, 3.5).
    ExpectNear(grid.NodePosition(grid.NodeAt(2, 3)), {2.5f, 0, 3.5f});
}

TEST_F(NavGraphTests, BlockedBoxesBlockTheCellsWhoseCentresTheyHold) {
    const GridGraph& grid = Grid("Arena");
    // This grid starts at -40 on both axes. Adding 40 first makes the values positive, so the cast
    // rounds down: -11.5 becomes 28.5 and then cell 28.
    auto cellAt = [&](float x, float z) { return grid.IsWalkableCell(int(x + 40), int(z + 40)); };
    EXPECT_FALSE(cellAt(0.5f, 7.5f));
    EXPECT_FALSE(cellAt(-11.5f, -6.5f));
    EXPECT_TRUE(cellAt(0.5f, 0.5f));
    EXPECT_TRUE(cellAt(12.5f, 7.5f));
    EXPECT_FALSE(cellAt(-39.5f, 0.5f));
}

TEST_F(NavGraphTests, GridNeighboursJoinDiagonallyOnlyPastOpenCorners) {
    const GridGraph& grid = Grid("Walled");
    std::vector<NavEdge> scratch;
    // (3, 2) lies beside the wall at x = 4: no step east nor across its corners.
    std::vector<int> neighbours;
    for (const NavEdge& edge : grid.Neighbours(grid.NodeAt(3, 2), scratch)) neighbours.push_back(edge.node);
    // Both lists are sorted because only the set of neighbours matters here, not its order.
    std::sort(neighbours.begin(), neighbours.end());
    // Of the eight cells around (3, 2), the three at x = 4 are blocked. The three to the west and
    // the two at x = 3 remain.
    std::vector<int> expected = {grid.NodeAt(2, 1), grid.NodeAt(3, 1), grid.NodeAt(2, 2), grid.NodeAt(2, 3),
                                 grid.NodeAt(3, 3)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(neighbours, expected);
    for (const NavEdge& edge : grid.Neighbours(grid.NodeAt(0, 0), scratch)) {
        // From the corner cell, (1, 0) and (0, 1) cost 1 and the diagonal (1, 1) costs the square
        // root of 2.
        EXPECT_NEAR(edge.cost, edge.node == grid.NodeAt(1, 1) ? std::sqrt(2.0f) : 1.0f, 1e-5f);
    }
}

TEST_F(NavGraphTests, TheNearestNodeIsTheWalkableCellNearestThePoint) {
    const GridGraph& grid = Grid("Walled");
    struct Case {
        const char* what;
        Vector3 point;
        int cellX, cellZ;
        Vector3 position;
        float distance;
    };
    // Height plays no part: the first point is 7 above its cell and still at distance 0. From
    // (4.5, 2.5) the open cells at x = 3 and x = 5 both have an edge 0.5 away, and the lower one
    // is expected. From (12, 8) the nearest spot is the grid's corner (10, 6), 2 away on each
    // axis, hence the root of 8.
    const Case cases[] = {
        {"inside a walkable cell", {2.3f, 7.0f, 1.6f}, 2, 1, {2.3f, 0, 1.6f}, 0.0f},
        {"inside a blocked cell", {4.5f, 0, 2.5f}, 3, 2, {4.0f, 0, 2.5f}, 0.5f},
        {"beside the grid", {-5, 3, 2.5f}, 0, 2, {0, 0, 2.5f}, 5.0f},
        {"past a corner", {12, 0, 8}, 9, 5, {10, 0, 6}, std::sqrt(8.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const NearestNode nearest = grid.Nearest(c.point);
        ASSERT_TRUE(nearest.IsValid());
        EXPECT_EQ(nearest.graph, &grid);
        EXPECT_EQ(nearest.node, grid.NodeAt(c.cellX, c.cellZ));
        ExpectNear(nearest.position, c.position);
        // `position` is the spot in the cell closest to the point, while `nodePosition` is the
        // cell's centre.
        ExpectNear(nearest.nodePosition, grid.NodePosition(nearest.node));
        EXPECT_NEAR(nearest.distance, c.distance, 1e-5f);
    }
}

TEST_F(NavGraphTests, StraightWalksAreRefusedThroughBlockedCellsAndTightCorners) {
    const GridGraph& grid = Grid("Walled");
    // The line runs into the wall at x = 4, where z = 1.5 is blocked.
    EXPECT_FALSE(grid.CanWalkStraight({1.5f, 0, 1.5f}, {8.5f, 0, 1.5f}, 0));
    EXPECT_TRUE(grid.CanWalkStraight({1.5f, 0, 5.5f}, {8.5f, 0, 5.5f}, 0));
    EXPECT_TRUE(grid.CanWalkStraight({3.5f, 0, 0.5f}, {3.5f, 0, 5.5f}, 0));
    // A line along the wall's side is clear, a body of some width beside it is not.
    EXPECT_TRUE(grid.CanWalkStraight({3.9f, 0, 0.5f}, {3.9f, 0, 4.5f}, 0));
    // With a clearance of 0.3 the body reaches x = 4.2, into the wall's cells, which start at x =
    // 4.
    EXPECT_FALSE(grid.CanWalkStraight({3.9f, 0, 0.5f}, {3.9f, 0, 4.5f}, 0.3f));
    // Exactly through a corner of the wall's top cell, and through a corner between open cells.
    EXPECT_FALSE(grid.CanWalkStraight({3.25f, 0, 4.25f}, {4.75f, 0, 5.75f}, 0));
    // This line passes through (1, 1), where four open cells meet, so touching a corner is no
    // reason to refuse by itself.
    EXPECT_TRUE(grid.CanWalkStraight({0.25f, 0, 0.25f}, {1.75f, 0, 1.75f}, 0));
}

TEST(GridGraphWalkTests, OneBlockedCellInWideOpenGroundStopsEveryWalkThroughIt) {
    // 60 x 60 open cells of 1 unit but (30, 30) and the one at the far corner.
    std::vector<std::uint8_t> walkable(60 * 60, 1);
    // Cells are stored row by row, at x + z * width.
    walkable[30 + 30 * 60] = 0;
    walkable[59 + 59 * 60] = 0;
    const GridGraph grid("Open", Vector3(0.0f), 60, 60, 1.0f, std::move(walkable));
    struct Case {
        const char* what;
        Vector3 from, to;
        float clearance;
        bool walkable;
    };
    // The blocked cell covers 30 to 31 on both axes. Walking at z = 31.5 with a clearance of 0.4
    // reaches down to 31.1 and passes; at z = 31.2 it reaches 30.8 and is refused. The last walk
    // leaves the grid at x = 60, which counts as blocked.
    const Case cases[] = {
        {"across it along x", {5.5f, 0, 30.5f}, {55.5f, 0, 30.5f}, 0, false},
        {"across it along z, the other way", {30.5f, 0, 50.5f}, {30.5f, 0, 2.5f}, 0, false},
        {"across it on a slant", {10.2f, 0, 20.7f}, {50.4f, 0, 40.1f}, 0, false},
        {"ending in it", {2.5f, 0, 2.5f}, {30.5f, 0, 30.5f}, 0, false},
        {"a row beside it", {5.5f, 0, 31.5f}, {55.5f, 0, 31.5f}, 0, true},
        {"a row beside it with a body's width", {5.5f, 0, 31.5f}, {55.5f, 0, 31.5f}, 0.4f, true},
        {"just touching its side with a body's width", {5.5f, 0, 31.2f}, {55.5f, 0, 31.2f}, 0.4f, false},
        {"far from it", {2.5f, 0, 40.5f}, {57.5f, 0, 57.5f}, 0.4f, true},
        {"into the blocked far corner", {40.5f, 0, 40.5f}, {59.5f, 0, 59.5f}, 0, false},
        {"out of the grid", {40.5f, 0, 10.5f}, {70.5f, 0, 10.5f}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(grid.CanWalkStraight(c.from, c.to, c.clearance), c.walkable);
        // The answer must not depend on which end the walk starts from.
        EXPECT_EQ(grid.CanWalkStraight(c.to, c.from, c.clearance), c.walkable);
    }
}

TEST_F(NavGraphTests, PointGraphsLinkTheirNodesBothWays) {
    graph = Navigation().LoadGraph("Ring");
    const auto* points = dynamic_cast<const PointGraph*>(graph.get());
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->NodeCount(), 5);
    std::vector<NavEdge> scratch;
    EXPECT_EQ(points->Neighbours(0, scratch).size(), 2u);
    // A node without links is valid and simply has no neighbours.
    EXPECT_EQ(points->Neighbours(4, scratch).size(), 0u);
    const NearestNode nearest = points->Nearest({9, 3, -41});
    EXPECT_EQ(nearest.node, 2);
    // A point graph has no cells to stand in, so the nearest position is the node's own, height
    // included.
    ExpectNear(nearest.position, {10, 2, -40});

    // The first two links join the same pair in opposite directions and the third joins node 1 to
    // itself, so a single link is left.
    const PointGraph close("Close", {{0, 0, 0}, {1, 0, 0}, {5, 0, 0}}, {{0, 1}, {1, 0}, {1, 1}});
    EXPECT_EQ(close.Neighbours(1, scratch).size(), 1u) << "duplicate and self links are dropped";
}

TEST_F(NavGraphTests, BrokenGraphDocumentsFailNamingTheDocumentAndTheFault) {
    struct Case {
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"type": "Hex"})", "\"Hex\""},
        {R"({"type": "Grid", "width": 0, "depth": 3})", "width"},
        {R"({"type": "Grid", "width": 2, "depth": 2, "nodeSize": 0})", "node size"},
        {R"({"type": "Grid", "width": 2, "depth": 2, "rows": [".."]})", "\"rows\" has 1 lines"},
        {R"({"type": "Grid", "width": 2, "depth": 2, "rows": ["..", "..."]})", "line 1"},
        {R"({"type": "Grid", "width": 2, "depth": 2, "rows": ["..", ".x"]})", "'x'"},
        {R"({"type": "Grid", "width": "wide", "depth": 2})", "width"},
        {R"({"type": "Points", "nodes": [{"x": 1}], "links": [[0, 7]]})", "[0, 7]"},
        {R"({"type": "Points", "nodes": )", "not valid JSON"},
    };
    for (const Case& c : cases) {
        // Stays empty if nothing is thrown, and then both searches below fail, so a document
        // wrongly accepted is reported too.
        std::string error;
        try {
            NavGraph::Parse(c.json, "Bad", "Navigation/Bad.json");
        } catch (const Exception& e) {
            error = e.what();
        }
        EXPECT_NE(error.find("Navigation/Bad.json"), std::string::npos) << c.json << " -> " << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.json << " -> " << error;
    }
}
