/*
 * Ages and extends the trail in each LateUpdate: expired points go first, even while emission is
 * off, and a new point is added only after enough movement.
 */
#include "engine/vfx/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

void TrailRenderer::LateUpdate() {
    const double now = Time::TimeSinceStart();
    std::erase_if(_points, [&](const Point& p) { return now - p.born > _time; });
    if (!_emitting) return;
    const Vector3 position = GetTransform().Position();
    if (!_hasLast || glm::length(position - _last) >= _minVertexDistance) {
        _points.push_back({position, now});
        _last = position;
        _hasLast = true;
    }
}

}  // namespace engine
