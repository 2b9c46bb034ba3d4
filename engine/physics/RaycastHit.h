#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

class Collider;
class Transform;

// Whether a query sees trigger colliders.
enum class TriggerQuery : std::uint8_t { Ignore, Collide };

// Where a ray or a swept sphere met a collider. `collider` is the collider met; like every query
// result it is for use at once (it is not kept alive).
struct RaycastHit {
    Vector3 point{0.0f};    // the contact point on the collider's surface
    Vector3 normal{0.0f};   // the surface normal there, pointing out of the collider
    float distance = 0.0f;  // from the query's origin along its direction
    Collider* collider = nullptr;

    // The transform of the collider's object, or nullptr for an empty hit.
    Transform* GetTransform() const;
};

}  // namespace engine
