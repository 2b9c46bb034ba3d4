#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/navigation/AvoidanceAgent.h"
#include "engine/navigation/AvoidanceSimulator.h"
#include "engine/navigation/GridGraph.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

struct NeighbourSearchAccess {
    using Nearby = NavigationSystem::Nearby;

    // Puts moving bodies at `positions` and buckets them in cells of `cell`, as a step does.
    static void PlaceBodies(NavigationSystem& system, const std::vector<Vector2>& positions, float cell) {
        system._bodies.clear();
        for (const Vector2& position : positions) {
            NavigationSystem::Body body;
            body.position = position;
            body.moves = true;
            system._bodies.push_back(body);
        }
        system.BuildBodyGrid(cell);
    }
    // The search, with working marks it checks are left clear.
    static std::size_t Gather(const NavigationSystem& system, std::size_t self, float range,
                              std::size_t limit, std::size_t known, Nearby* nearest) {
        std::vector<std::uint8_t> marks(system._bodies.size(), 0);
        const std::size_t found = system.GatherNearest(self, range, limit, known, nearest, marks.data());
        EXPECT_EQ(std::count(marks.begin(), marks.end(), 0), std::ptrdiff_t(marks.size()))
            << "marks left set by the search of body " << self;
        return found;
    }

    // What the last step left: where its bodies stood, which moved, and their neighbour sets.
    static std::vector<Vector2> BodyPositions(const NavigationSystem& system) {
        std::vector<Vector2> positions;
        for (const auto& body : system._bodies) positions.push_back(body.position);
        return positions;
    }
    static bool Moves(const NavigationSystem& system, std::size_t body) { return system._bodies[body].moves; }
    static std::vector<Nearby> Set(const NavigationSystem& system, std::size_t body) {
        const std::size_t limit = system._neighbourLimit;
        const auto first = system._neighbourSets.begin() + std::ptrdiff_t(body * limit);
        return {first, first + system._neighbourCounts[body]};
    }
    // Whether the last step searched body's set again rather than keeping it.
    static bool Refreshed(const NavigationSystem& system, std::size_t body) {
        return (body + system._avoidanceSteps) % NavigationSystem::kNeighbourRefresh == 0;
    }
};

}  // namespace engine

using namespace engine;
using Nearby = NeighbourSearchAccess::Nearby;

namespace {

// The `limit` nearest bodies within `range` of `self`, by every pairing sorted by (distance², index).
std::vector<Nearby> Exhaustive(const std::vector<Vector2>& positions, std::size_t self, float range,
                               std::size_t limit) {
    std::vector<Nearby> all;
    for (std::size_t j = 0; j < positions.size(); ++j) {
        if (j == self) continue;
        const Vector2 d = positions[j] - positions[self];
        const float d2 = d.x * d.x + d.y * d.y;
        if (d2 <= range * range) all.push_back({d2, int(j)});
    }
    std::sort(all.begin(), all.end());
    all.resize(std::min(all.size(), limit));
    return all;
}

std::string Describe(const std::vector<Nearby>& set) {
    std::string text;
    for (const Nearby& n : set) text += std::to_string(n.index) + "@" + std::to_string(n.distance2) + " ";
    return text;
}

void ExpectSameSet(const std::vector<Nearby>& found, const std::vector<Nearby>& expected,
                   const std::string& where) {
    bool same = found.size() == expected.size();
    for (std::size_t n = 0; same && n < found.size(); ++n) {
        same = found[n].index == expected[n].index && found[n].distance2 == expected[n].distance2;
    }
    EXPECT_TRUE(same) << where << ": found " << Describe(found) << "| expected " << Describe(expected);
}

// Bodies placed once, searched, moved to `after` and searched again from the first sets.
struct RefreshCase {
    const char* name;
    std::vector<Vector2> before;
    std::vector<Vector2> after;
    float range;
    std::size_t limit;
    float cell;
};

// A square lattice of side `side` and spacing `spacing`, each point pushed a little by a fixed sequence.
std::vector<Vector2> Lattice(int side, float spacing, std::uint32_t seed) {
    std::vector<Vector2> points;
    std::uint32_t state = seed;
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 24) - 0.5f;
    };
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x)
            points.emplace_back(spacing * float(x) + next(), spacing * float(z) + next());
    }
    return points;
}

std::vector<RefreshCase> RefreshCases() {
    std::vector<RefreshCase> cases;
    // Body 0's set of three is 1, 2, 3; then 1 walks off and the stranger 5 takes its place, farther
    // than the first set's farthest was but nearer than 4.
    cases.push_back({"a member moves away and a stranger moves in",
                     {{0, 0}, {1, 0}, {0, 1.2f}, {-1.4f, 0}, {0, -1.6f}, {5, 5}},
                     {{0, 0}, {6, 0}, {0, 1.2f}, {-1.4f, 0}, {0, -1.6f}, {1.5f, 0}},
                     10.0f,
                     3,
                     1.0f});
    // Nobody moves: the refreshed sets are the first ones, their farthest members included.
    {
        const std::vector<Vector2> still = Lattice(12, 1.0f, 7);
        cases.push_back({"nobody moves", still, still, 3.0f, 6, 1.0f});
    }
    // Body 0 and one of its neighbours jump from one corner of a crowd to the other.
    {
        std::vector<Vector2> before = Lattice(16, 1.1f, 11);
        std::vector<Vector2> after = before;
        after[0] = {15.5f, 15.2f};
        after[1] = {0.2f, 15.9f};
        after[17] = {16.0f, 0.4f};
        cases.push_back({"a teleport across the field", before, after, 4.0f, 8, 1.0f});
    }
    // Only two bodies within reach, then three, of a set of five.
    cases.push_back({"fewer than the limit in range",
                     {{0, 0}, {1, 0}, {0, -2}, {9, 9}, {-8, 3}, {4.1f, 0}},
                     {{0, 0}, {1.5f, 0}, {0, -2}, {9, 9}, {-3.5f, 1}, {4.1f, 0}},
                     4.0f,
                     5,
                     1.0f});
    // Bodies on one spot (body 0's own among them) and a ring at one distance: ties go by index.
    cases.push_back({"coincident bodies and equal distances",
                     {{2, 2}, {3, 2}, {2, 2}, {2, 3}, {1, 2}, {2, 2}, {2, 1}, {4, 4}},
                     {{2, 2}, {2, 2}, {3, 2}, {2, 1}, {2, 3}, {2, 2}, {1, 2}, {2, 2}},
                     5.0f,
                     4,
                     0.5f});
    // Rows of cells of 1 start at y = 0 (the lowest body): body 0 sits just under the edge at y = 1,
    // its nearest just over it; bodies of its own row are farther. Then they swap sides of the edge.
    cases.push_back(
        {"a body just across a row edge",
         {{5, 0.995f}, {5.002f, 1.004f}, {5.6f, 0.5f}, {4.3f, 0.2f}, {5, 1.9f}, {0, 0}, {9, 2.5f}},
         {{5, 1.003f}, {5.001f, 0.997f}, {5.6f, 0.5f}, {4.3f, 0.2f}, {5, 1.9f}, {0, 0}, {9, 2.5f}},
         3.0f,
         2,
         1.0f});
    // The same across a column edge at x = 1, where a row's run of cells starts or ends.
    cases.push_back(
        {"a body just across a column edge",
         {{0.995f, 5}, {1.004f, 5.002f}, {0.5f, 5.6f}, {0.2f, 4.3f}, {1.9f, 5}, {0, 0}, {2.5f, 9}},
         {{1.003f, 5}, {0.997f, 5.001f}, {0.5f, 5.6f}, {0.2f, 4.3f}, {1.9f, 5}, {0, 0}, {2.5f, 9}},
         3.0f,
         2,
         1.0f});
    // Body 0 in the middle of a cell with bodies at one distance in the cells left, right, below and
    // above it; then the right one moves to the far side of its cell, beyond the others.
    cases.push_back(
        {"equal distances in the cells around",
         {{1.5f, 1.5f}, {0.5f, 1.5f}, {2.5f, 1.5f}, {1.5f, 0.5f}, {1.5f, 2.5f}, {0, 0}, {3.6f, 1.5f}},
         {{1.5f, 1.5f}, {0.5f, 1.5f}, {2.99f, 1.5f}, {1.5f, 0.5f}, {1.5f, 2.5f}, {0, 0}, {3.6f, 1.5f}},
         2.5f,
         3,
         1.0f});
    // A newcomer nearer than the last set's farthest, as far along its row as that distance reaches, in
    // the cell just past x = 2 where that reach ends: 0.002 past the edge, so a reach cut short by even
    // a fraction of a cell misses it.
    cases.push_back({"a newcomer at the end of the reach along a row",
                     {{1.102f, 0.5f}, {1.102f, 1.4f}, {0.202f, 0.5f}, {5, 5}, {0, 0}},
                     {{1.102f, 0.5f}, {1.102f, 1.4f}, {0.202f, 0.5f}, {2.0005f, 0.5f}, {0, 0}},
                     3.0f,
                     2,
                     1.0f});
    // A crowd where everyone shuffles a little, searched with cells smaller and bigger than the reach.
    for (float cell : {0.5f, 2.0f}) {
        std::vector<Vector2> before = Lattice(14, 0.9f, 3);
        std::vector<Vector2> after = before;
        std::uint32_t state = 5;
        for (Vector2& p : after) {
            state = state * 1103515245u + 12345u;
            p += Vector2(float(int(state >> 16) % 101 - 50), float(int(state >> 8) % 101 - 50)) * 0.012f;
        }
        cases.push_back({"a crowd shuffling", before, after, 2.5f, 10, cell});
    }
    return cases;
}

}  // namespace

// Every body's set, searched afresh and then again from its last set after the bodies moved, is exactly
// the nearest `limit` within range by (distance², index).
TEST(NeighbourSearchTests, RefreshedSetsAreTheNearestByDistanceThenIndex) {
    FrameLoopOptions options;
    options.fixedFrameTime = true;
    FrameLoop loop(options);
    NavigationSystem navigation(loop);
    for (const RefreshCase& c : RefreshCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.before.size(), c.after.size());
        const std::size_t count = c.before.size();
        std::vector<std::vector<Nearby>> sets(count, std::vector<Nearby>(c.limit, Nearby{0.0f, -1}));
        std::vector<std::size_t> known(count, 0);
        NeighbourSearchAccess::PlaceBodies(navigation, c.before, c.cell);
        for (std::size_t b = 0; b < count; ++b) {
            known[b] = NeighbourSearchAccess::Gather(navigation, b, c.range, c.limit, 0, sets[b].data());
            ExpectSameSet({sets[b].begin(), sets[b].begin() + std::ptrdiff_t(known[b])},
                          Exhaustive(c.before, b, c.range, c.limit),
                          "first search of body " + std::to_string(b));
        }
        NeighbourSearchAccess::PlaceBodies(navigation, c.after, c.cell);
        for (std::size_t b = 0; b < count; ++b) {
            const std::size_t found =
                NeighbourSearchAccess::Gather(navigation, b, c.range, c.limit, known[b], sets[b].data());
            ExpectSameSet({sets[b].begin(), sets[b].begin() + std::ptrdiff_t(found)},
                          Exhaustive(c.after, b, c.range, c.limit), "refresh of body " + std::to_string(b));
        }
    }
}

// In a running crowd every set a step searched again matches the exhaustive one, also after an avoider
// leaves between two refreshes (renumbering the bodies) and comes back.
TEST(NeighbourSearchTests, ACrowdsRefreshedSetsStayExactAcrossAnAvoiderLeavingAndReturning) {
    FrameLoopOptions options;
    options.fixedFrameTime = true;
    FrameLoop loop(options);
    SceneSystem scenes(loop);
    NavigationSystem navigation(loop);
    navigation.AddGraph(std::make_shared<GridGraph>("Field", Vector3(-20, 0, -20), 40, 40, 1.0f,
                                                    std::vector<std::uint8_t>(40 * 40, 1)));
    AvoidanceSimulator& simulator =
        scenes.ActiveScene().CreateObject("Simulator").AddComponent<AvoidanceSimulator>();
    simulator.SetMaxNeighbours(6);
    simulator.SetNeighbourDistance(3.0f);
    std::vector<AvoidanceAgent*> avoiders;
    for (int i = 0; i < 60; ++i) {
        SceneObject& object = scenes.ActiveScene().CreateObject("Agent");
        auto& agent = object.AddComponent<NavigationAgent>();
        agent.SetRadius(0.4f);
        avoiders.push_back(&object.AddComponent<AvoidanceAgent>());
        avoiders.back()->SetRadius(0.4f);
        const float side = i < 30 ? -1.0f : 1.0f;
        const Vector3 at(side * (4 + 1.1f * float(i % 30 / 6)), 0, -3 + 1.1f * float(i % 6));
        agent.Teleport(at);
        agent.SetDestination({-at.x, 0, at.z});
    }
    const float range = 3.0f;
    const std::size_t limit = 6;
    std::size_t checked = 0;
    for (int step = 0; step < 120; ++step) {
        // An avoider near the front drops out for two steps, fewer than a refresh round.
        if (step == 41) avoiders[3]->SetEnabled(false);
        if (step == 43) avoiders[3]->SetEnabled(true);
        navigation.Step(0.05f);
        const std::vector<Vector2> positions = NeighbourSearchAccess::BodyPositions(navigation);
        ASSERT_EQ(positions.size(), step == 41 || step == 42 ? 59u : 60u) << "step " << step;
        for (std::size_t b = 0; b < positions.size(); ++b) {
            if (!NeighbourSearchAccess::Moves(navigation, b) ||
                !NeighbourSearchAccess::Refreshed(navigation, b))
                continue;
            ++checked;
            ExpectSameSet(NeighbourSearchAccess::Set(navigation, b), Exhaustive(positions, b, range, limit),
                          "step " + std::to_string(step) + ", body " + std::to_string(b));
        }
    }
    EXPECT_GT(checked, 1000u) << "most bodies move and are checked every fourth step";
}

// A last set that cannot start the search (it names the body itself, one body twice or one past the
// bodies) or only partly helps (members now out of range, a short set) still gives the exact set.
TEST(NeighbourSearchTests, ALastSetThatDoesNotFitStillGivesTheNearest) {
    FrameLoopOptions options;
    options.fixedFrameTime = true;
    FrameLoop loop(options);
    NavigationSystem navigation(loop);
    const std::vector<Vector2> positions = Lattice(10, 1.0f, 9);
    NeighbourSearchAccess::PlaceBodies(navigation, positions, 1.0f);
    const std::size_t self = 44, limit = 5;
    const float range = 2.5f;
    struct LastSet {
        const char* name;
        std::vector<int> indices;
    };
    const std::vector<LastSet> cases = {
        {"the body itself", {43, 44, 45, 34, 54}},
        {"a body twice", {43, 45, 45, 34, 54}},
        {"a body past the end", {43, 45, 100, 34, 54}},
        {"members out of range", {0, 99, 9, 90, 45}},
        {"a short set", {45, 0}},
        {"the far members of a full set", {22, 26, 62, 66, 4}},
    };
    for (const LastSet& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Nearby> set(limit, Nearby{0.0f, -1});
        for (std::size_t n = 0; n < c.indices.size(); ++n) set[n] = Nearby{0.0f, c.indices[n]};
        const std::size_t found =
            NeighbourSearchAccess::Gather(navigation, self, range, limit, c.indices.size(), set.data());
        ExpectSameSet({set.begin(), set.begin() + std::ptrdiff_t(found)},
                      Exhaustive(positions, self, range, limit), c.name);
    }
}
