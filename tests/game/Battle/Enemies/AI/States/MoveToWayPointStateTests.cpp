/*
 * Checks the route a walker takes between waypoints: which one it picks next, when the route ends
 * and what it remembers afterwards. A test sets the record first, then spawns the walker with
 * Walker() and lets Walk() carry it from point to point. The state remembers the last two
 * waypoints by name and refuses them as the next step.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "game/Battle/Enemies/AI/States/MoveToWayPointState.h"
#include "game/Battle/Enemies/AI/StatesData/MoveToWaypointStateData.h"
#include "game/Battle/Enemies/WayPoints/WayPoint.h"
#include "tests/game/Battle/Enemies/AI/AiTestContext.h"

namespace {

using namespace game;
using ai_test::AddNode;

// Waypoints A (5, 0, 0), B (10, 0, 0), C (0, 0, 5) and D (20, 0, 0); the walker is carried onto each
// waypoint it heads for, so every frame reaches the current one.
class MoveToWayPointStateTests : public ::testing::Test {
protected:
    MoveToWayPointStateTests() {
        for (const auto& [name, at] : std::vector<std::pair<std::string, engine::Vector3>>{
                 {"A", {5, 0, 0}}, {"B", {10, 0, 0}}, {"C", {0, 0, 5}}, {"D", {20, 0, 0}}}) {
            engine::SceneObject& point = engine::SceneObject::Create(name);
            point.GetTransform().SetPosition(at);
            point.AddComponent<WayPoint>();
        }
        record = &AddNode<MoveToWaypointStateData>(context.Graph("Route"), 1, {}, true);
    }

    // The waypoints the walker heads for, in order, until its route ends or `frames` pass.
    std::vector<std::string> Walk(MoveToWayPointState& state, Enemy& walker, int frames = 20) {
        std::vector<std::string> route;
        for (int i = 0; i < frames && state.MoveCount() > 0; ++i) {
            // The name is noted before the frame runs, because that frame reaches the waypoint and
            // moves the state on to the next. With no current waypoint the frame simply passes.
            if (WayPoint* current = state.Current()) {
                route.emplace_back(current->Name());
                walker.Transform().SetPosition(current->GetTransform().Position());
            }
            context.Frames(1);
        }
        return route;
    }
    MoveToWayPointState& Walker(Enemy*& walker) {
        walker = &context.SpawnEnemy("Walker", "Route", {4, 0, 0});
        context.Frames(2);
        auto* state = dynamic_cast<MoveToWayPointState*>(walker->AI()->CurrentState());
        EXPECT_NE(state, nullptr);
        return *state;
    }

    ai_test::AiTestContext context;
    MoveToWaypointStateData* record = nullptr;
};

TEST_F(MoveToWayPointStateTests, EachStepTakesTheNearestWaypointButNeverOneOfTheLastTwo) {
    record->moveCount = 4;
    Enemy* walker = nullptr;
    auto& state = Walker(walker);
    EXPECT_FALSE(state.CanExit(nullptr)) << "while the route lasts";
    // From (4, 0, 0) A is nearest. From A, B is 5 away and C about 7.1. From B, A is still barred,
    // and D at 10 beats C at about 11.2. From D, B is barred, and A at 15 beats C at about 20.6.
    EXPECT_EQ(Walk(state, *walker), (std::vector<std::string>{"A", "B", "D", "A"}))
        << "A comes back once two others were visited after it";
    EXPECT_TRUE(state.CanExit(nullptr));
    EXPECT_EQ(state.RecentWayPoints(), (std::deque<std::string>{"D", "A"}));
}

TEST_F(MoveToWayPointStateTests, ARouteEndsEarlyWhenNoAllowedWaypointIsLeftAndExitForgetsOnlyWhenAsked) {
    record->moveCount = 3;
    // Only two names are allowed for three moves. After A and B both are remembered, so the third
    // move has no target and the count drops to 0.
    record->wayPointNames = {"A", "B"};
    Enemy* walker = nullptr;
    auto& state = Walker(walker);
    EXPECT_EQ(Walk(state, *walker), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(state.MoveCount(), 0);
    EXPECT_TRUE(state.CanExit(nullptr));

    state.OnExit(nullptr);
    EXPECT_EQ(state.RecentWayPoints().size(), 2u) << "kept for the next visit";
    // Entering again would start a new route, but the memory kept from the last visit bars both
    // names, so it ends within one frame.
    state.OnEnter(nullptr);
    context.Frames(1);
    EXPECT_EQ(state.MoveCount(), 0) << "both allowed waypoints are still remembered";

    // The record is changed while the state is live, so the flag has to be read at the time of the
    // exit.
    record->clearPathOnExit = true;
    state.OnExit(nullptr);
    EXPECT_TRUE(state.RecentWayPoints().empty());
}

}  // namespace
