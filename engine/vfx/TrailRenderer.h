#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// The trail its object leaves: after every frame's other updates it adds the object's position when
// it has moved at least `minVertexDistance` from the last point, and drops points older than `time`
// seconds. The backend draws the points as a strip.
class TrailRenderer : public Component {
public:
    static constexpr std::string_view TypeName = "TrailRenderer";

    float TrailTime() const { return _time; }
    void SetTrailTime(float seconds) { _time = seconds; }
    float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    float Width() const { return _width; }
    const Color& GetColor() const { return _color; }

    // Removes every point (a pooled projectile fired anew starts without the old trail).
    void Clear() {
        _points.clear();
        _hasLast = false;
    }
    int PositionCount() const { return static_cast<int>(_points.size()); }
    // Oldest first.
    Vector3 GetPosition(int index) const { return _points.at(static_cast<std::size_t>(index)).position; }

    void OnDisable() override { Clear(); }
    void LateUpdate() override;

    template <class V>
    void Visit(V& v) {
        v("time", _time);
        v("minVertexDistance", _minVertexDistance);
        v("emitting", _emitting);
        v("width", _width);
        v("color", _color);
    }

private:
    struct Point {
        Vector3 position;
        double born;
    };

    float _time = 0.5f;
    float _minVertexDistance = 0.1f;
    bool _emitting = true;
    float _width = 0.1f;
    Color _color = Color::White();
    std::vector<Point> _points;
    Vector3 _last{0.0f};  // where the last point was added
    bool _hasLast = false;
};

}  // namespace engine
