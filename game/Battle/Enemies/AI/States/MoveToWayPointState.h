#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Enemies/AI/States/BaseEnemyAIState.h"
#include "game/Battle/Enemies/AI/StatesData/MoveToWaypointStateData.h"

namespace game {

class WayPoint;

// Walks a route of moveCount waypoints, each the nearest allowed one not among the last two visited;
// it may leave once the route is done or no allowed waypoint is left.
class MoveToWayPointState final : public BaseEnemyAIState<MoveToWaypointStateData> {
public:
    // How many recently visited waypoints are avoided.
    static constexpr std::size_t Memory = 2;

    using BaseEnemyAIState::BaseEnemyAIState;

    void OnEnter(FSMEntity* previousState) override;
    void OnUpdate() override;
    bool CanExit(FSMEntity*) override { return moveCount < 1; }
    void OnExit(FSMEntity* nextState) override;

    float MoveSpeed() const;
    float SpeedMultiplier() const;
    std::int32_t MoveCount() const { return moveCount; }
    // Oldest first.
    const std::deque<std::string>& RecentWayPoints() const { return moveQueue; }
    WayPoint* Current() const { return _nextDist.Get(); }

private:
    void SetSpeed();

    std::int32_t moveCount = 0;
    std::deque<std::string> moveQueue;
    engine::Ref<WayPoint> _nextDist;
    engine::Vector3 _clampedPos{0, 0, 0};
};

}  // namespace game
