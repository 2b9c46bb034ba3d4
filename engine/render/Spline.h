#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/serialization/SerializationContext.h"

namespace engine {

// A point the spline passes through, with the handles that shape the curve on either side of it
// (offsets from the position; zero handles make straight segments).
struct BezierKnot {
    Vector3 position{0.0f};
    Vector3 tangentIn{0.0f};
    Vector3 tangentOut{0.0f};

    template <class V>
    void Visit(V& v) {
        v("position", position);
        v("tangentIn", tangentIn);
        v("tangentOut", tangentOut);
    }
};

// A chain of cubic Bezier segments through its knots, open or closed, evaluated by arc length: t in
// [0, 1] is the fraction of the length travelled (values outside are clamped). Stored as
// {"knots": [...], "closed": false}.
class Spline {
public:
    Spline() = default;
    Spline(std::vector<BezierKnot> knots, bool closed);
    // A smooth curve through `points` (Catmull-Rom handles).
    static Spline Smooth(const std::vector<Vector3>& points, bool closed);

    const std::vector<BezierKnot>& Knots() const { return _knots; }
    void SetKnots(std::vector<BezierKnot> knots);
    bool Closed() const { return _closed; }
    void SetClosed(bool closed);
    int SegmentCount() const;

    float Length() const;
    // The point at a fraction of the length; the origin without knots.
    Vector3 EvaluatePosition(float t) const;
    // The direction of travel there (not normalised); zero without segments.
    Vector3 EvaluateTangent(float t) const;
    // The segment and the curve parameter within it at a fraction of the length.
    void Locate(float t, int& segment, float& u) const;
    Vector3 SegmentPoint(int segment, float u) const;

    template <class V>
    void Visit(V& v) {
        v("knots", _knots);
        v("closed", _closed);
    }
    void OnDeserialized(const SerializationContext&) { _tableValid = false; }

private:
    static constexpr int kSamplesPerSegment = 32;
    void BuildTable() const;
    Vector3 SegmentTangent(int segment, float u) const;

    std::vector<BezierKnot> _knots;
    bool _closed = false;
    // Cumulative length at each sample (kSamplesPerSegment per segment, plus the start).
    mutable std::vector<float> _table;
    mutable bool _tableValid = false;
};

}  // namespace engine
