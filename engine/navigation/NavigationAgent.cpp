#include "engine/navigation/NavigationAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"
#include "engine/navigation/NavGraph.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

float HorizontalDistance(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Turns an upright rotation (about the vertical only, as agents' rotations are) toward the way
// `direction` (horizontal, unit) by at most `maxRadians`, about the vertical; false when `current`
// is not upright. Cheaper than the general look rotation and slerp, which give the same turn.
bool TurnUpright(const Quaternion& current, const Vector3& direction, float maxRadians, Quaternion& turned,
                 bool& reached) {
    if (std::fabs(current.x) > 1e-6f || std::fabs(current.z) > 1e-6f) return false;
    const float yaw = 2.0f * std::atan2(current.y, current.w);
    const float wanted = std::atan2(direction.x, direction.z);
    const float delta = std::remainder(wanted - yaw, 2.0f * kPi);
    reached = std::fabs(delta) <= maxRadians;
    const float to = reached ? wanted : yaw + std::copysign(maxRadians, delta);
    turned = Quaternion(std::cos(0.5f * to), 0.0f, std::sin(0.5f * to), 0.0f);
    return true;
}

}  // namespace

NavigationAgent::~NavigationAgent() {
    if (_system) _system->Unregister(*this);
}

void NavigationAgent::OnEnable() {
    _velocity = Vector3(0.0f);
    if (NavigationSystem* system = NavigationSystem::TryCurrent()) system->Register(*this);
}

void NavigationAgent::OnDisable() {
    _velocity = Vector3(0.0f);
    if (_system) _system->Unregister(*this);
}

void NavigationAgent::SetDestination(const Vector3& destination) {
    if (_hasDestination && ApproxEqual(destination, _destination)) return;
    _destination = destination;
    _hasDestination = true;
    _pathPending = true;
    _reachedEndOfPath = false;
    _reachedDestination = false;
}

void NavigationAgent::ClearDestination() {
    _hasDestination = false;
    _pathPending = false;
    _path.clear();
    _graph.reset();
    _corner = 0;
    _reachedEndOfPath = false;
    _reachedDestination = false;
}

void NavigationAgent::SearchPath() {
    if (!_hasDestination) return;
    _pathPending = true;
    _reachedEndOfPath = false;
    _reachedDestination = false;
}

Vector3 NavigationAgent::Position() const {
    return GetTransform().Position();
}

void NavigationAgent::Teleport(const Vector3& position, bool clearPath) {
    GetTransform().SetPosition(position);
    _velocity = Vector3(0.0f);
    if (!clearPath) return;
    _path.clear();
    _corner = 0;
    _reachedEndOfPath = false;
    _reachedDestination = false;
    if (_hasDestination) _pathPending = true;
}

void NavigationAgent::TakePath(std::vector<Vector3> path, std::shared_ptr<const NavGraph> graph) {
    _path = std::move(path);
    _graph = std::move(graph);
    _corner = _path.size() > 1 ? 1 : 0;
    _pathPending = false;
    _reachedEndOfPath = false;
}

float NavigationAgent::DistanceToEnd(const Vector3& position) const {
    return _path.empty() ? 0.0f : HorizontalDistance(position, _path.back());
}

void NavigationAgent::MarkArrived(float distanceToEnd) {
    _reachedEndOfPath = true;
    _arrivalDistance = distanceToEnd;
}

Vector3 NavigationAgent::Steer(const Vector3& position, float seconds) {
    if (_path.empty() || _pathPending) return Vector3(0.0f);
    const float toEnd = DistanceToEnd(position);
    if (_reachedEndOfPath) {
        // Arrived agents stand unless pushed well away from where they stopped.
        if (toEnd <= _arrivalDistance + _radius) return Vector3(0.0f);
        _reachedEndOfPath = false;
    }
    if (toEnd <= _endReachedDistance) {
        MarkArrived(toEnd);
        return Vector3(0.0f);
    }
    // On to the next corner once this one is reached, or once the agent (pushed by others, say) is
    // past it along the next leg with that leg's end in straight reach.
    const float reach = std::max(0.5f * _radius, _maxSpeed * seconds);
    while (_corner + 1 < _path.size()) {
        const Vector3& corner = _path[_corner];
        const Vector3& next = _path[_corner + 1];
        bool passed = HorizontalDistance(position, corner) <= reach;
        if (!passed) {
            const float ahead =
                (position.x - corner.x) * (next.x - corner.x) + (position.z - corner.z) * (next.z - corner.z);
            passed = ahead > 0.0f && (!_graph || _graph->CanWalkStraight(position, next, 0.0f));
        }
        if (!passed) break;
        ++_corner;
    }
    const Vector3 delta = _path[_corner] - position;
    const float flat = std::sqrt(delta.x * delta.x + delta.z * delta.z);
    if (flat < 1e-6f || !(_maxSpeed > 0.0f)) return Vector3(0.0f);
    float speed = _maxSpeed;
    // Slow down onto the last corner rather than step past it.
    if (_corner + 1 == _path.size()) speed = std::min(speed, flat / seconds);
    return delta * (speed / flat);
}

void NavigationAgent::Move(const Vector3& from, const Vector3& velocity, float seconds) {
    if (!_canMove || !(_maxSpeed > 0.0f)) {
        _velocity = Vector3(0.0f);
        return;
    }
    Vector3 to = from + velocity * seconds;
    if (_graph) to = _graph->ConstrainMove(from, to);
    _velocity = (to - from) / seconds;
    Transform& transform = GetTransform();
    if (to != from) transform.SetPosition(to);
    const Vector3 heading(velocity.x, 0.0f, velocity.z);
    const float headingLength2 = SqrMagnitude(heading);
    if (!_updateRotation || headingLength2 <= 1e-6f) return;
    const Vector3 direction = heading / std::sqrt(headingLength2);
    const Quaternion current = transform.Rotation();
    // Walking on the way it already faces (and nobody turned it since) needs no turn.
    if (_facingReached && SqrMagnitude(direction - _facing) < 1e-8f && current == _facingRotation) return;
    const float turn = _rotationSpeed * seconds;
    if (!TurnUpright(current, direction, turn * kDegToRad, _facingRotation, _facingReached)) {
        const Quaternion target = LookRotation(direction);
        const float angle = Angle(current, target);
        _facingReached = angle <= turn;
        _facingRotation = _facingReached ? target : SlerpUnclamped(current, target, turn / angle);
    }
    _facing = direction;
    transform.SetRotation(_facingRotation);
    _facingRotation = transform.Rotation();
}

void NavigationAgent::UpdateFlags(const Vector3& position) {
    if (!_hasDestination || _pathPending) {
        _reachedEndOfPath = false;
        _reachedDestination = false;
        return;
    }
    if (!_reachedEndOfPath && !_path.empty()) {
        const float toEnd = DistanceToEnd(position);
        if (toEnd <= _endReachedDistance) MarkArrived(toEnd);
    }
    _reachedDestination = HorizontalDistance(position, _destination) <= _endReachedDistance;
}

}  // namespace engine
