/*
 * Cuts a rectangle out of a graphic's mesh by replacing the triangles near it with the convex
 * pieces that lie outside. ScreenHole works the hole out afresh on each call, for drawing and for
 * raycasts. ModifyMesh remembers the hole it used, and LateUpdate compares that with the current
 * one, so a moving target needs no notification to get the graphics redrawn.
 */
#include "engine/ui/Cutout.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/detail/UiKinds.h"

namespace engine {
namespace cutout_detail {

// A convex polygon of mesh vertices; a triangle cut by four axis-aligned lines has at most seven.
struct Polygon {
    UiMeshVertex v[16];
    int count = 0;
};

std::uint32_t LerpColor(std::uint32_t a, std::uint32_t b, float t) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float ca = static_cast<float>((a >> shift) & 0xFF);
        const float cb = static_cast<float>((b >> shift) & 0xFF);
        out |= static_cast<std::uint32_t>(ca + (cb - ca) * t + 0.5f) << shift;
    }
    return out;
}

UiMeshVertex Lerp(const UiMeshVertex& a, const UiMeshVertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
            LerpColor(a.color, b.color, t)};
}

// Keeps the part of `in` on one side of the line `axis` = `value`: above it when `keepAbove`.
Polygon ClipAxis(const Polygon& in, int axis, float value, bool keepAbove) {
    Polygon out;
    // Walks the edges, keeping each start point on the wanted side and adding a point where an
    // edge crosses the line. Distances 3 and -1 put the crossing at 3 / 4 = 0.75 of the edge. The
    // divisor cannot be zero, because only one of the two distances is negative.
    for (int i = 0; i < in.count; ++i) {
        const UiMeshVertex& a = in.v[i];
        const UiMeshVertex& b = in.v[(i + 1) % in.count];
        const float da = keepAbove ? a.position[axis] - value : value - a.position[axis];
        const float db = keepAbove ? b.position[axis] - value : value - b.position[axis];
        if (da >= 0) out.v[out.count++] = a;
        if ((da >= 0) != (db >= 0)) out.v[out.count++] = Lerp(a, b, da / (da - db));
    }
    return out;
}

}  // namespace cutout_detail

using namespace cutout_detail;

void Cutout::SetTarget(RectTransform* target) {
    _target = Ref<RectTransform>(target);
    Redraw();
}

void Cutout::SetPadding(const RectOffset& padding) {
    if (_padding == padding) return;
    _padding = padding;
    Redraw();
}

Rect Cutout::ScreenHole() const {
    const RectTransform* target = _target.Get();
    if (!target) target = &GetRectTransform();
    const auto corners = target->GetWorldCorners();
    Vector2 min(corners[0]), max(corners[0]);
    for (const Vector3& c : corners) {
        min = glm::min(min, Vector2(c));
        max = glm::max(max, Vector2(c));
    }
    min -= Vector2(static_cast<float>(_padding.left), static_cast<float>(_padding.bottom));
    max += Vector2(static_cast<float>(_padding.right), static_cast<float>(_padding.top));
    // Negative padding can turn the bounds inside out: a width of 10 with -6 on both sides gives
    // min 6 and max 4. The callers take the empty result as no hole.
    if (max.x <= min.x || max.y <= min.y) return Rect();
    return Rect::MinMax(min, max);
}

void Cutout::ModifyMesh(UiMesh& mesh, const Rect&) {
    // Stored before the early return, or LateUpdate would keep seeing a difference and ask for a
    // redraw every frame.
    _drawnHole = ScreenHole();
    if (_drawnHole.width <= 0 || _drawnHole.height <= 0 || mesh.Empty()) return;
    // The hole in the graphic's own space (UI transforms are flat; a turned graphic gets the bounds).
    const RectTransform& own = GetRectTransform();
    Vector2 min(0.0f), max(0.0f);
    const Vector2 screen[4] = {_drawnHole.Min(),
                               {_drawnHole.XMin(), _drawnHole.YMax()},
                               _drawnHole.Max(),
                               {_drawnHole.XMax(), _drawnHole.YMin()}};
    // All four corners are needed, since under rotation any of them may be the extreme one. The
    // first seeds the bounds, as starting from zero would stretch them to the origin.
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = own.InverseTransformPoint(Vector3(screen[i], 0));
        min = i == 0 ? Vector2(p) : glm::min(min, Vector2(p));
        max = i == 0 ? Vector2(p) : glm::max(max, Vector2(p));
    }

    // Copies, because Clear empties the mesh before the pieces are written back into it.
    const std::vector<UiMeshVertex> vertices = mesh.Vertices();
    const std::vector<std::uint32_t> indices = mesh.Indices();
    const std::vector<UiMesh::Segment> segments = mesh.Segments();
    mesh.Clear();
    for (const UiMesh::Segment& segment : segments) {
        // Set again for each segment so that its pieces keep their texture.
        mesh.SetTexture(segment.texture);
        const std::uint32_t end = segment.firstIndex + segment.indexCount;
        for (std::uint32_t i = segment.firstIndex; i + 3 <= end; i += 3) {
            Polygon triangle;
            triangle.count = 3;
            for (int k = 0; k < 3; ++k) triangle.v[k] = vertices[indices[i + static_cast<std::uint32_t>(k)]];
            Vector2 low = triangle.v[0].position, high = low;
            for (int k = 1; k < 3; ++k) {
                low = glm::min(low, triangle.v[k].position);
                high = glm::max(high, triangle.v[k].position);
            }
            // Triangles whose bounds miss the hole, or only touch its edge, pass through uncut.
            if (high.x <= min.x || low.x >= max.x || high.y <= min.y || low.y >= max.y) {
                mesh.AddPolygon(triangle.v, 3);
                continue;
            }
            // What lies outside the hole, as four convex pieces: left, right, and below and above the
            // middle.
            const Polygon left = ClipAxis(triangle, 0, min.x, false);
            const Polygon right = ClipAxis(triangle, 0, max.x, true);
            // Only the band between the hole's sides is cut again, so the pieces share edges but
            // never overlap, and a translucent graphic is not blended twice. For a hole from 2 to
            // 4 on both axes, they are x up to 2, x from 4, and between those y up to 2 and y from
            // 4.
            const Polygon middle = ClipAxis(ClipAxis(triangle, 0, min.x, true), 0, max.x, false);
            const Polygon below = ClipAxis(middle, 1, min.y, false);
            const Polygon above = ClipAxis(middle, 1, max.y, true);
            for (const Polygon* piece : {&left, &right, &below, &above}) {
                // A side the triangle does not reach leaves fewer than three points and adds
                // nothing.
                if (piece->count >= 3) mesh.AddPolygon(piece->v, static_cast<std::uint32_t>(piece->count));
            }
        }
    }
}

bool Cutout::IsRaycastLocationValid(const Vector2& screenPoint) const {
    // Uses the current hole rather than the drawn one, so pointers follow the target even before
    // the redraw.
    const Rect hole = ScreenHole();
    return hole.width <= 0 || hole.height <= 0 || !hole.Contains(screenPoint);
}

void Cutout::Redraw() {
    for (const auto& component : GetObject().Components()) {
        // The kind check has to come first, as static_cast verifies nothing at run time.
        if (detail::IsUiKind(*component, detail::kUiGraphic))
            static_cast<Graphic&>(*component).SetVerticesDirty();
    }
}

void Cutout::OnEnable() {
    UiBehaviour::OnEnable();
    Redraw();
}

void Cutout::OnDisable() {
    UiBehaviour::OnDisable();
    Redraw();
}

void Cutout::LateUpdate() {
    // The drawn hole changes only in ModifyMesh, so the request repeats each frame until the mesh
    // is rebuilt.
    if (ScreenHole() != _drawnHole) Redraw();
}

}  // namespace engine
