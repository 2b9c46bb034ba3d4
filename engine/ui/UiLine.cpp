/*
 * Builds a polyline as one quad per segment plus a triangle at each turn, and hit-tests it by
 * distance to its segments. Drawing and hit-testing both work in the graphic's local space and use
 * half the thickness on either side. The setters mark the vertices dirty so that the mesh is built
 * again.
 */
#include "engine/ui/UiLine.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"

namespace engine {
namespace ui_line_detail {

// The unit normal (to the left) of the segment a → b, or zero for a segment of no length.
Vector2 Normal(const Vector2& a, const Vector2& b) {
    const Vector2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Avoids dividing by zero when two neighbouring points coincide.
    if (length < 1e-6f) return Vector2(0.0f);
    return {-d.y / length, d.x / length};
}

float DistanceToSegment(const Vector2& p, const Vector2& a, const Vector2& b) {
    const Vector2 d = b - a;
    const float lengthSquared = d.x * d.x + d.y * d.y;
    // t is the place of the nearest point along the segment, clamped to its ends; a segment of no
    // length gives a. For a = (0, 0), b = (10, 0) and p = (13, 4), t is 1 and the distance 5.
    const float t = lengthSquared > 0
                        ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / lengthSquared, 0.0f, 1.0f)
                        : 0.0f;
    const Vector2 closest = a + d * t;
    const Vector2 e = p - closest;
    return std::sqrt(e.x * e.x + e.y * e.y);
}

}  // namespace ui_line_detail

using namespace ui_line_detail;

void UiLine::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    SetVerticesDirty();
}

void UiLine::SetThickness(float thickness) {
    thickness = std::max(0.0f, thickness);
    if (_thickness == thickness) return;
    _thickness = thickness;
    SetVerticesDirty();
}

void UiLine::OnPopulateMesh(UiMesh& mesh, const Rect&, float) {
    mesh.SetTexture(kWhiteTexture);
    if (_points.size() < 2 || _thickness <= 0) return;
    const float half = _thickness * 0.5f;
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        const Vector2 a = _points[i];
        const Vector2 b = _points[i + 1];
        const Vector2 n = Normal(a, b) * half;
        if (n == Vector2(0.0f)) continue;
        // For (0, 0) to (10, 0) with thickness 2, n is (0, 1) and the corners are (0, -1), (0, 1),
        // (10, 1), (10, -1), in the order of uvs.
        const Vector2 corners[4] = {a - n, a + n, b + n, b - n};
        mesh.AddQuad(corners, uvs, GetColor());
        if (i + 2 >= _points.size()) continue;
        // Fill the wedge between this segment and the next on the outer side of the turn.
        const Vector2 next = Normal(b, _points[i + 2]) * half;
        if (next == Vector2(0.0f)) continue;
        const Vector2 d0 = b - a;
        const Vector2 d1 = _points[i + 2] - b;
        const float turn = d0.x * d1.y - d0.y * d1.x;  // > 0: turning left, the outer side is the right
        const float side = turn > 0 ? -1.0f : 1.0f;
        // If that line then goes up to (10, 10), turn is 100 and side -1, so the wedge is (10, 0),
        // (10, -1), (11, 0).
        const Vector2 wedge[3] = {b, b + n * side, b + next * side};
        const Vector2 wedgeUv[3] = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
        mesh.AddFan(wedge, wedgeUv, 3, GetColor());
    }
}

bool UiLine::Raycast(const Vector2& screenPoint) const {
    if (_points.size() < 2) return false;
    const Vector3 local = GetRectTransform().InverseTransformPoint(Vector3(screenPoint, 0));
    const Vector2 p{local.x, local.y};
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        if (DistanceToSegment(p, _points[i], _points[i + 1]) <= _thickness * 0.5f) return true;
    }
    return false;
}

}  // namespace engine
