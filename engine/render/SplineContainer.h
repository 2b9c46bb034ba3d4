#pragma once

#include <string_view>

#include "engine/render/Spline.h"
#include "engine/scene/Component.h"

namespace engine {

// A spline placed by its object's transform: knots are in the object's space, results in the world.
class SplineContainer : public Component {
public:
    static constexpr std::string_view TypeName = "SplineContainer";

    const engine::Spline& Spline() const { return _spline; }
    engine::Spline& MutableSpline() { return _spline; }
    void SetSpline(engine::Spline spline) { _spline = std::move(spline); }

    // The world length (the object's scale included).
    float CalculateLength() const;
    // The world point at fraction `t` of the length.
    Vector3 EvaluatePosition(float t) const;
    Vector3 EvaluateTangent(float t) const;

    template <class V>
    void Visit(V& v) {
        v("spline", _spline);
    }

private:
    engine::Spline _spline;
};

}  // namespace engine
