/*
 * Carries a spline's results from its object's space into the world. Positions and tangents are
 * evaluated by the spline first and transformed afterwards, while the length is measured again on
 * transformed points.
 */
#include "engine/render/SplineContainer.h"

#include "engine/scene/Transform.h"

namespace engine {

// Each sample is transformed before it is measured, because a scale that differs by axis stretches
// parts of the curve unequally and no single factor could correct the spline's own length. Without
// segments the result is 0.
float SplineContainer::CalculateLength() const {
    const Transform& t = GetTransform();
    const int segments = _spline.SegmentCount();
    constexpr int kSamples = 32;
    float length = 0;
    for (int s = 0; s < segments; ++s) {
        Vector3 previous = t.TransformPoint(_spline.SegmentPoint(s, 0));
        for (int i = 1; i <= kSamples; ++i) {
            const Vector3 point = t.TransformPoint(_spline.SegmentPoint(s, static_cast<float>(i) / kSamples));
            length += glm::length(point - previous);
            previous = point;
        }
    }
    return length;
}

// The fraction is resolved along the untransformed curve, and only the point found is moved to the
// world.
Vector3 SplineContainer::EvaluatePosition(float t) const {
    return GetTransform().TransformPoint(_spline.EvaluatePosition(t));
}

Vector3 SplineContainer::EvaluateTangent(float t) const {
    return GetTransform().TransformVector(_spline.EvaluateTangent(t));
}

}  // namespace engine
