/*
 * Leads the enemy from waypoint to waypoint. OnEnter loads the number of legs; OnUpdate picks a
 * target when _nextDist is empty, sends the agent there once, and on arrival files the name in
 * moveQueue, clears the target and counts down. The next pick then waits for a later update. A
 * moveCount below 1 marks the route as done, which is what CanExit reads.
 */
#include "game/Battle/Enemies/AI/States/MoveToWayPointState.h"

#include <cstdio>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Enemies/EnemyAnimator.h"
#include "game/Battle/Enemies/WayPoints/WayPoint.h"
#include "game/Battle/Enemies/WayPoints/WayPointManager.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"

namespace game {

namespace {

// As positions are logged: "(x, y, z)" with two decimals.
std::string PositionText(const engine::Vector3& at) {
    char text[96];
    // Text longer than the buffer is cut off, so huge coordinates cannot write past it.
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(at.x),
                  static_cast<double>(at.y), static_cast<double>(at.z));
    return text;
}

}  // namespace

float MoveToWayPointState::MoveSpeed() const {
    return _e.Parameters().MoveSpeed();
}

float MoveToWayPointState::SpeedMultiplier() const {
    return _e.SpeedMultiplier();
}

void MoveToWayPointState::SetSpeed() {
    if (engine::NavigationAgent* mover = _e.Mover())
        mover->SetMaxSpeed(MoveSpeed() * SpeedMultiplier() * _e.moveModifier * _data.moveSpeedModifier);
}

void MoveToWayPointState::OnEnter(FSMEntity* previousState) {
    BaseEnemyAIState::OnEnter(previousState);
    moveCount = _data.moveCount;
    if (EnemyAnimator* animator = _e.Animator()) animator->PlayMoveAnimation(true, false);
    SetSpeed();
}

void MoveToWayPointState::OnUpdate() {
    if (moveCount < 1) return;
    // Repeated each update so that changed speed modifiers reach an agent already on its way.
    SetSpeed();
    engine::NavigationAgent* mover = _e.Mover();
    WayPoint* current = _nextDist.Get();
    if (!current) {
        engine::Log::Info("Getting next waypoint");
        const std::vector<std::string> recent(moveQueue.begin(), moveQueue.end());
        if (!WayPointManager::TryGetNearest(_e.Transform().Position(), current, _data.wayPointNames,
                                            recent)) {
            // Having no waypoint to choose ends the route early, so the state does not hold the
            // enemy here.
            moveCount = 0;
            return;
        }
        const engine::Vector3 at = current->GetTransform().Position();
        engine::Log::Info("Move to " + std::string(current->Name()) + " " + PositionText(at));
        _nextDist = current;
        // The waypoint's own position is kept when there is no navigation system or no valid node.
        _clampedPos = at;
        engine::Container* resolver = _e.Resolver();
        if (auto* navigation = resolver ? resolver->TryResolve<engine::NavigationSystem>() : nullptr) {
            const engine::NearestNode nearest = navigation->GetNearest(at);
            if (nearest.IsValid()) _clampedPos = nearest.position;
        }
        if (mover) mover->SetDestination(_clampedPos);
    }
    const engine::Vector3 at = _e.Transform().Position();
    // Height is left out: 0.2 units off on x counts as reached even from 5 units above.
    const float distance = glm::length(engine::Vector2(at.x - _clampedPos.x, at.z - _clampedPos.z));
    const bool reached = (mover && mover->ReachedDestination()) || distance < 0.25f;
    if (!reached) return;
    // The oldest name makes room first: A, B becomes B, C after reaching C.
    if (moveQueue.size() >= Memory) moveQueue.pop_front();
    moveQueue.emplace_back(current->Name());
    _nextDist = nullptr;
    --moveCount;
}

void MoveToWayPointState::OnExit(FSMEntity* nextState) {
    BaseEnemyAIState::OnExit(nextState);
    // Without clearPathOnExit the names stay, so the next visit to this state still avoids them.
    if (_data.clearPathOnExit) moveQueue.clear();
    if (EnemyAnimator* animator = _e.Animator()) animator->PlayMoveAnimation(false, false);
    if (engine::NavigationAgent* mover = _e.Mover()) mover->SetMaxSpeed(0);
}

}  // namespace game
