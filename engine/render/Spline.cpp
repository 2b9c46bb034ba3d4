/*
 * Builds and samples chains of cubic Bezier curves so that a caller can move along them by
 * distance rather than by curve parameter. A fraction t goes through Locate, which searches a
 * table of cumulative lengths for the segment and parameter u, and SegmentPoint or SegmentTangent
 * then evaluates the cubic there. The table is a cache filled on demand by const methods, so
 * whatever changes the knots or the closed flag must clear _tableValid. SegmentCount decides
 * whether there is a curve at all, and the evaluators test it before they index knots.
 */
#include "engine/render/Spline.h"

#include <algorithm>

namespace engine {

Spline::Spline(std::vector<BezierKnot> knots, bool closed) : _knots(std::move(knots)), _closed(closed) {}

// Each handle is a sixth of the vector between the two neighbours. For points at x = 0, 6 and 12
// the middle handle is (12 - 0) / 6 = 2, so the curve passes that knot without a kink.
Spline Spline::Smooth(const std::vector<Vector3>& points, bool closed) {
    std::vector<BezierKnot> knots;
    const int n = static_cast<int>(points.size());
    for (int i = 0; i < n; ++i) {
        auto at = [&](int j) {
            // The extra + n is needed because -1 % n is -1 in C++; with it, the neighbour before
            // point 0 is the last point. An open curve repeats its end point instead.
            if (closed) return points[static_cast<std::size_t>((j % n + n) % n)];
            return points[static_cast<std::size_t>(std::clamp(j, 0, n - 1))];
        };
        const Vector3 handle = (at(i + 1) - at(i - 1)) / 6.0f;
        knots.push_back({points[static_cast<std::size_t>(i)], -handle, handle});
    }
    return Spline(std::move(knots), closed);
}

void Spline::SetKnots(std::vector<BezierKnot> knots) {
    _knots = std::move(knots);
    _tableValid = false;
}

void Spline::SetClosed(bool closed) {
    _closed = closed;
    _tableValid = false;
}

// Three knots make two segments open and three closed, the last one leading back to knot 0. Fewer
// than two knots make none.
int Spline::SegmentCount() const {
    const int n = static_cast<int>(_knots.size());
    if (n < 2) return 0;
    return _closed ? n : n - 1;
}

Vector3 Spline::SegmentPoint(int segment, float u) const {
    const BezierKnot& a = _knots[static_cast<std::size_t>(segment)];
    const BezierKnot& b = _knots[static_cast<std::size_t>((segment + 1) % static_cast<int>(_knots.size()))];
    const Vector3 p1 = a.position + a.tangentOut, p2 = b.position + b.tangentIn;
    const float v = 1 - u;
    return v * v * v * a.position + 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u * b.position;
}

Vector3 Spline::SegmentTangent(int segment, float u) const {
    const BezierKnot& a = _knots[static_cast<std::size_t>(segment)];
    const BezierKnot& b = _knots[static_cast<std::size_t>((segment + 1) % static_cast<int>(_knots.size()))];
    const Vector3 p1 = a.position + a.tangentOut, p2 = b.position + b.tangentIn;
    const float v = 1 - u;
    return 3 * v * v * (p1 - a.position) + 6 * v * u * (p2 - p1) + 3 * u * u * (b.position - p2);
}

// Holds 32 entries per segment plus the leading 0, so entry i belongs to segment i / 32. That 0 is
// pushed even without segments, which lets Length read back() on an empty spline.
void Spline::BuildTable() const {
    if (_tableValid) return;
    _table.clear();
    const int segments = SegmentCount();
    _table.push_back(0.0f);
    for (int s = 0; s < segments; ++s) {
        Vector3 previous = SegmentPoint(s, 0);
        for (int i = 1; i <= kSamplesPerSegment; ++i) {
            const Vector3 point = SegmentPoint(s, static_cast<float>(i) / kSamplesPerSegment);
            _table.push_back(_table.back() + glm::length(point - previous));
            previous = point;
        }
    }
    _tableValid = true;
}

float Spline::Length() const {
    BuildTable();
    return _table.back();
}

void Spline::Locate(float t, int& segment, float& u) const {
    BuildTable();
    const int segments = SegmentCount();
    if (segments == 0) {
        segment = -1;
        u = 0;
        return;
    }
    const float target = std::clamp(t, 0.0f, 1.0f) * _table.back();
    auto it = std::lower_bound(_table.begin(), _table.end(), target);
    // Entry 0 has no predecessor, so a target of 0 uses the step between entries 0 and 1.
    std::size_t index = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - _table.begin()));
    index = std::min(index, _table.size() - 1);
    const float from = _table[index - 1], to = _table[index];
    // Knots in the same place give steps of no length; the test avoids dividing by zero there.
    const float within = to > from ? (target - from) / (to - from) : 0.0f;
    const float sample = static_cast<float>(index - 1) + within;
    // With two segments, sample 39.5 gives 39.5 / 32 = 1.23, so segment 1 and u = 0.23. At t = 1
    // the sample can be 64, which would name segment 2; the minimum keeps segment 1 and u becomes
    // 1.
    segment = std::min(segments - 1, static_cast<int>(sample / kSamplesPerSegment));
    u = std::clamp(sample / kSamplesPerSegment - static_cast<float>(segment), 0.0f, 1.0f);
}

Vector3 Spline::EvaluatePosition(float t) const {
    if (_knots.empty()) return Vector3(0.0f);
    // A lone knot has no segment, and Locate would answer -1, which SegmentPoint cannot index.
    if (SegmentCount() == 0) return _knots[0].position;
    int segment;
    float u;
    Locate(t, segment, u);
    return SegmentPoint(segment, u);
}

Vector3 Spline::EvaluateTangent(float t) const {
    if (SegmentCount() == 0) return Vector3(0.0f);
    int segment;
    float u;
    Locate(t, segment, u);
    return SegmentTangent(segment, u);
}

}  // namespace engine
