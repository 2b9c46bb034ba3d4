/*
 * Moves a dropped object along a bouncing arc. BallisticDrop stores the launch and places the
 * object, then Update passes each frame's time to StepFlight until the bounces run out. The
 * position is computed from the last launch or bounce point and the time since, not added up frame
 * by frame.
 */
#include "game/Battle/Drops/DropItem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

void DropItem::BallisticDrop(const engine::Vector3& from, const engine::Vector3& launchVelocity,
                             const BallisticsSettings& settings, engine::LayerMask mask,
                             engine::PhysicsWorld* physics) {
    isDropping = true;
    _from = from;
    _velocity = launchVelocity;
    _settings = settings;
    _mask = mask;
    _physics = physics;
    _age = 0;
    _bounces = 0;
    GetTransform().SetPosition(from);
}

void DropItem::Update() {
    if (isDropping) StepFlight(static_cast<float>(engine::Time::DeltaTime()));
}

void DropItem::StepFlight(float deltaTime) {
    if (!isDropping) return;
    // Speed scales time and not velocity, so dropSpeed 2 flies the same arc in half the time.
    _age += deltaTime * _settings.dropSpeed;
    const engine::Vector3 next(
        _from.x + _age * _velocity.x,
        std::max(_from.y + _age * _velocity.y - 0.5f * _settings.dropGravity * _age * _age, 0.0f),
        _from.z + _age * _velocity.z);
    engine::Transform& transform = GetTransform();
    const engine::Vector3 current = transform.Position();
    // Running out of time counts as a bounce, and since _age restarts at each bounce, the limit
    // applies to each hop.
    bool bounce = _age >= _settings.maxLifeTime;
    if (!bounce) {
        engine::Vector3 direction(_velocity.x, _velocity.y - 9.81f * _age, _velocity.z);
        const float length = glm::length(direction);
        // A near-zero velocity would divide by zero, so it gives a zero direction instead.
        direction = length <= 0.00001f ? engine::Vector3(0.0f) : direction / length;
        engine::RaycastHit hit;
        bounce = _physics != nullptr &&
                 _physics->Raycast(current, direction, hit, glm::length(next - current), _mask);
    }
    if (bounce) {
        // The bounces before this one decide: the flight ends once they reach bounceCount.
        if (_bounces >= _settings.bounceCount) {
            isDropping = false;
        } else {
            _from = next;
            _age = 0;
            // Only the vertical launch speed is scaled, so hops get lower while the horizontal
            // speed stays.
            _velocity.y *= _settings.velocityMultiplierAfterEachBounce;
        }
        ++_bounces;
    }
    transform.SetPosition(next);
}

}  // namespace game
