#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/math/Quaternions.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class AvoidanceAgent;
class NavGraph;
class NavigationSystem;

// A follower agent: walks its object to a destination along a path over the navigation graphs, on
// the fixed step, at up to its maximum speed, turning to face where it goes. Setting a new
// destination asks for a path, found at a coming fixed step (the next one unless the navigation
// system's path queue is longer than a step's budget); until then it stands. With an avoidance agent on the
// same object, local avoidance on and an avoidance simulator in the scenes, it gives way to the other
// avoidance agents. Its position is its object's; moving the object moves the agent.
//
// Flags, as of the last fixed step:
// - ReachedEndOfPath: it stands at the end of its path, within EndReachedDistance of it, or as near
//   as the crowd there allows (it touches a body that has arrived at, or stands on, the same end and
//   is nearer to it). It stays arrived until the destination changes or it is pushed more than its
//   radius away.
// - ReachedDestination: its horizontal distance to the destination is within EndReachedDistance.
// Both are false while a path is awaited and without a destination. Main thread.
class NavigationAgent : public Component {
public:
    static constexpr std::string_view TypeName = "NavigationAgent";

    ~NavigationAgent() override;

    // World units per second; 0 or less stops it.
    float MaxSpeed() const { return _maxSpeed; }
    void SetMaxSpeed(float speed) { _maxSpeed = speed; }
    // Whether it moves at all (its paths are still found).
    bool CanMove() const { return _canMove; }
    void SetCanMove(bool canMove) { _canMove = canMove; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float EndReachedDistance() const { return _endReachedDistance; }
    void SetEndReachedDistance(float distance) { _endReachedDistance = distance; }
    // Whether it steers through the avoidance agent on its object.
    bool LocalAvoidance() const { return _localAvoidance; }
    void SetLocalAvoidance(bool enabled) { _localAvoidance = enabled; }
    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool enabled) { _updateRotation = enabled; }
    // Degrees per second.
    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float degreesPerSecond) { _rotationSpeed = degreesPerSecond; }
    // The layers (bit n: layer n) whose colliders count as ground for it; every layer by default.
    // Agents here keep to the height of their graph's ground and never probe for it, so the mask
    // is kept for the callers that switch it (a thrown body landing on obstacles) and has no effect
    // on the walk.
    std::int32_t GroundMask() const { return _groundMask; }
    void SetGroundMask(std::int32_t mask) { _groundMask = mask; }

    // The last destination set (the zero vector before one is).
    const Vector3& Destination() const { return _destination; }
    bool HasDestination() const { return _hasDestination; }
    // Asks for a path to `destination` unless it equals the current one.
    void SetDestination(const Vector3& destination);
    // Forgets the destination and the path: the agent stands.
    void ClearDestination();
    // Asks for a new path to the destination.
    void SearchPath();

    bool ReachedDestination() const { return _reachedDestination; }
    bool ReachedEndOfPath() const { return _reachedEndOfPath; }
    bool PathPending() const { return _pathPending; }
    bool HasPath() const { return !_path.empty(); }
    // The corners of the current path from where it was found to its end; empty without one.
    const std::vector<Vector3>& Path() const { return _path; }

    Vector3 Position() const;
    // The velocity of the last step (world units per second).
    const Vector3& Velocity() const { return _velocity; }
    // Puts the agent at `position` at once. With `clearPath` its path is dropped and, when it has a
    // destination, a new one asked for.
    void Teleport(const Vector3& position, bool clearPath = true);

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("maxSpeed", _maxSpeed);
        v("radius", _radius);
        v("endReachedDistance", _endReachedDistance);
        v("canMove", _canMove);
        v("localAvoidance", _localAvoidance);
        v("updateRotation", _updateRotation);
        v("rotationSpeed", _rotationSpeed);
        v("groundMask", _groundMask);
    }

private:
    friend class NavigationSystem;

    // The most an agent turns in one step (its rotation speed times the step), with the cosine and sine
    // of it and of its half, kept while the two stay the same.
    struct TurnStep {
        TurnStep() = default;
        explicit TurnStep(float turnDegrees);
        float degrees = 0.0f;
        // Whether it is less than a quarter turn.
        bool quarter = true;
        // Below -1 when it reaches every way.
        float cosine = 1.0f;
        // Below 0 when it is no turn.
        float sine = -1.0f;
        float halfCos = 1.0f;
        float halfSin = 0.0f;
    };

    // Turns the upright rotation `current` toward `direction` (horizontal, unit) by at most `step`;
    // false when `current` is not upright.
    static bool TurnUpright(const Quaternion& current, const Vector3& direction, const TurnStep& step,
                            Quaternion& turned, bool& reached);

    // Steps of the fixed step, called by the navigation system.
    void TakePath(std::vector<Vector3> path, std::shared_ptr<const NavGraph> graph);
    // Advances along the path from `position`; returns the velocity it would like.
    Vector3 Steer(const Vector3& position, float seconds);
    void MarkArrived(float distanceToEnd);
    // `velocity` by value: the caller puts it together just before, and a copy read back from memory
    // while its parts are still being stored would wait for them.
    void Move(const Vector3& from, Vector3 velocity, float seconds);
    void UpdateFlags(const Vector3& position);
    float DistanceToEnd(const Vector3& position) const;

    NavigationSystem* _system = nullptr;
    Ref<AvoidanceAgent> _avoider;
    std::shared_ptr<const NavGraph> _graph;
    std::vector<Vector3> _path;
    std::size_t _corner = 0;
    Vector3 _destination{0.0f};
    Vector3 _velocity{0.0f};
    // The way it last turned to face, and the rotation that gave.
    Vector3 _facing{0.0f};
    Quaternion _facingRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _facingReached = false;
    TurnStep _turnStep;
    float _maxSpeed = 3.0f;
    float _radius = 0.5f;
    float _endReachedDistance = 0.2f;
    float _rotationSpeed = 360.0f;
    float _arrivalDistance = 0.0f;
    std::int32_t _groundMask = -1;
    bool _canMove = true;
    bool _localAvoidance = true;
    bool _updateRotation = true;
    bool _hasDestination = false;
    bool _pathPending = false;
    // In the navigation system's path queue.
    bool _pathQueued = false;
    bool _reachedEndOfPath = false;
    bool _reachedDestination = false;
};

}  // namespace engine
