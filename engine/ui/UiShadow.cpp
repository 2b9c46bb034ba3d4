/*
 * Draws a shadow as one solid rectangle ringed by bands whose alpha falls in steps. The setters
 * mark the vertices dirty only when the stored value changes, and OnPopulateMesh builds the quads
 * from size and spread.
 */
#include "engine/ui/UiShadow.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rings of falling alpha that draw the fading part.
constexpr int kFadeRings = 4;

Rect Grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

// The band between `inner` and `outer` (which holds it) as four quads.
void AddRing(UiMesh& mesh, const Rect& inner, const Rect& outer, const Color& color) {
    // The first two strips take the corners and the side strips only the inner height; an overlap
    // would show darker in a translucent colour.
    const Rect uv(0, 0, 1, 1);
    mesh.AddQuad(Rect(outer.x, outer.y, outer.width, inner.y - outer.y), uv, color);
    mesh.AddQuad(Rect(outer.x, inner.YMax(), outer.width, outer.YMax() - inner.YMax()), uv, color);
    mesh.AddQuad(Rect(outer.x, inner.y, inner.x - outer.x, inner.height), uv, color);
    mesh.AddQuad(Rect(inner.XMax(), inner.y, outer.XMax() - inner.XMax(), inner.height), uv, color);
}

}  // namespace

UiShadow::UiShadow() {
    SetColor(Color(0, 0, 0, 0.5f));
    SetRaycastTarget(false);
}

void UiShadow::SetSize(float size) {
    // NaN must become 0 here: it never equals itself, so the test below would dirty the mesh on
    // each call.
    const float value = std::isnan(size) ? 0.0f : std::max(size, 0.0f);
    if (value == _size) return;
    _size = value;
    SetVerticesDirty();
}

void UiShadow::SetSpread(float spread) {
    const float value = std::isnan(spread) ? 0.0f : std::clamp(spread, 0.0f, 1.0f);
    if (value == _spread) return;
    _spread = value;
    SetVerticesDirty();
}

void UiShadow::OnPopulateMesh(UiMesh& mesh, const Rect& rect, float) {
    mesh.SetTexture(kWhiteTexture);
    const Color& color = GetColor();
    // An infinite size gets past SetSize; here it counts as 0, leaving just the solid rectangle.
    const float solid = std::isfinite(_size) ? _size * _spread : 0.0f;
    Rect inner = Grown(rect, solid);
    mesh.AddQuad(inner, Rect(0, 0, 1, 1), color);
    const float fade = std::isfinite(_size) ? _size - solid : 0.0f;
    if (fade <= 0) return;
    for (int ring = 0; ring < kFadeRings; ++ring) {
        const Rect outer = Grown(rect, solid + fade * static_cast<float>(ring + 1) / kFadeRings);
        Color shade = color;
        // The alpha at the middle of the ring: 0.875, 0.625, 0.375 and 0.125 of the colour's. With
        // size 10 and spread 0.5 the rings end at 6.25, 7.5, 8.75 and 10.
        shade.a *= 1.0f - (static_cast<float>(ring) + 0.5f) / kFadeRings;
        AddRing(mesh, inner, outer, shade);
        inner = outer;
    }
}

}  // namespace engine
