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

}  // namespace

NavigationAgent::TurnStep::TurnStep(float turnDegrees) : degrees(turnDegrees) {
    // A turn of less than nothing turns as its size; one of half a circle or more reaches every way,
    // and one of nothing none but the way it faces.
    const float radians = std::min(std::fabs(turnDegrees) * kDegToRad, kPi);
    quarter = radians < 0.5f * kPi;
    cosine = radians >= kPi ? -2.0f : std::cos(radians);
    sine = radians > 0.0f ? std::sin(radians) : -1.0f;
    halfCos = std::cos(0.5f * radians);
    halfSin = std::sin(0.5f * radians);
}

// Turns an upright rotation (about the vertical only, as agents' rotations are) toward the way
// `direction` (horizontal, unit) by at most the turn `step`, about the vertical; false when `current`
// is not upright. Cheaper than the general look rotation and slerp, which give the same turn, and
// than angles: the rotation is the half-angle pair (w, y), and a turn short of the way multiplies it
// by the step's pair.
bool NavigationAgent::TurnUpright(const Quaternion& current, const Vector3& direction, const TurnStep& step,
                                  Quaternion& turned, bool& reached) {
    if (std::fabs(current.x) > 1e-6f || std::fabs(current.z) > 1e-6f) return false;
    const float w = current.w, y = current.y;
    // The way it faces now, and the cosine and sine of the turn from there to `direction`.
    const float faceX = 2.0f * w * y, faceZ = w * w - y * y;
    const float cosine = faceX * direction.x + faceZ * direction.z;
    const float sine = faceZ * direction.x - faceX * direction.z;
    // Within a quarter turn the sine tells small angles apart better than the cosine.
    reached = step.quarter ? cosine > 0.0f && std::fabs(sine) <= step.sine : cosine >= step.cosine;
    if (reached) {
        // The half angle of the way itself (its cosine not negative), from its cosine and sine.
        const float c = direction.z, s = direction.x;
        if (c > -0.5f) {
            const float halfCos = std::sqrt(0.5f * (1.0f + c));
            turned = Quaternion(halfCos, 0.0f, s / (2.0f * halfCos), 0.0f);
        } else {
            const float halfSin = std::copysign(std::sqrt(0.5f * (1.0f - c)), s);
            turned = Quaternion(s / (2.0f * halfSin), 0.0f, halfSin, 0.0f);
        }
        return true;
    }
    // The step's way round: the side `direction` lies on (either when straight behind).
    const float halfSin = sine < 0.0f ? -step.halfSin : step.halfSin;
    const float tw = w * step.halfCos - y * halfSin, ty = w * halfSin + y * step.halfCos;
    const float length = std::sqrt(tw * tw + ty * ty);
    turned = Quaternion(tw / length, 0.0f, ty / length, 0.0f);
    return true;
}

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

void NavigationAgent::Move(const Vector3& from, Vector3 velocity, float seconds) {
    if (!_canMove || !(_maxSpeed > 0.0f)) {
        _velocity = Vector3(0.0f);
        return;
    }
    Vector3 to = from + velocity * seconds;
    if (_graph) to = _graph->ConstrainMove(from, to);
    _velocity = (to - from) / seconds;
    Transform& transform = GetTransform();
    const Vector3 heading(velocity.x, 0.0f, velocity.z);
    const float headingLength2 = SqrMagnitude(heading);
    const bool turns = _updateRotation && headingLength2 > 1e-6f;
    // The rotation is read before the move, while the world placement read for the step is still up
    // to date: moving does not change it. A move alone leaves the rotation's part of the placement as
    // it was; a move and a turn are set together, the placement then worked out once, after both.
    const Quaternion current = turns ? transform.Rotation() : Quaternion{};
    const bool moves = to != from;
    if (!turns) {
        if (moves) transform.SetPosition(to);
        return;
    }
    const Vector3 direction = heading / std::sqrt(headingLength2);
    // Walking on the way it already faces (and nobody turned it since) needs no turn.
    if (_facingReached && SqrMagnitude(direction - _facing) < 1e-8f && current == _facingRotation) {
        if (moves) transform.SetPosition(to);
        return;
    }
    const float turn = _rotationSpeed * seconds;
    if (turn != _turnStep.degrees) _turnStep = TurnStep(turn);
    if (!TurnUpright(current, direction, _turnStep, _facingRotation, _facingReached)) {
        const Quaternion target = LookRotation(direction);
        const float angle = Angle(current, target);
        _facingReached = angle <= turn;
        _facingRotation = _facingReached ? target : SlerpUnclamped(current, target, turn / angle);
    }
    _facing = direction;
    if (moves) {
        transform.SetPositionAndRotation(to, _facingRotation);
    } else {
        transform.SetRotation(_facingRotation);
    }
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
