/*
 * Moves the object to the target's world position plus an offset after the frame's updates.
 */
#include "engine/vfx/FollowTarget.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

void FollowTarget::LateUpdate() {
    Transform* target = _target.Get();
    if (!target) return;
    const Vector3 goal = target->Position() + _offset;
    Transform& own = GetTransform();
    if (!_interpolate) {
        own.SetPosition(goal);
        return;
    }
    // Exponential approach: frame-rate independent.
    const float share = 1.0f - std::exp(-_speed * static_cast<float>(Time::DeltaTime()));
    // At speed 10, one frame of 0.1 s covers about 63% of the remaining way, as do two of 0.05 s.
    own.SetPosition(own.Position() + (goal - own.Position()) * share);
}

}  // namespace engine
