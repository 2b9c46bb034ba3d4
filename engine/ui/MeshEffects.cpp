/*
 * Adds shadows, outlines and glows to a graphic by rebuilding its mesh. Each ModifyMesh puts the
 * effect's geometry into a new mesh first and the graphic's own vertices last, so the graphic ends
 * up on top, then replaces the mesh it was given. Setters that change a value, and enabling or
 * disabling, only mark the graphic's vertices dirty.
 */
#include "engine/ui/MeshEffects.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiMesh.h"

namespace engine {

void MeshEffect::SetEffectColor(const Color& color) {
    if (_effectColor == color) return;
    _effectColor = color;
    Redraw();
}

void MeshEffect::Redraw() {
    if (Graphic* graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

void MeshEffect::OnEnable() {
    UiBehaviour::OnEnable();
    Redraw();
}

// The graphic's current mesh may still hold the effect's vertices, so it has to be filled again
// for them to go.
void MeshEffect::OnDisable() {
    UiBehaviour::OnDisable();
    Redraw();
}

void Shadow::SetEffectDistance(const Vector2& distance) {
    if (_effectDistance == distance) return;
    _effectDistance = distance;
    Redraw();
}

void Shadow::SetUseGraphicAlpha(bool value) {
    if (_useGraphicAlpha == value) return;
    _useGraphicAlpha = value;
    Redraw();
}

void Shadow::AddCopy(UiMesh& out, const UiMesh& mesh, const Vector2& offset) const {
    const std::uint32_t color = PackUiColor(EffectColor());
    // A copy, because the callers append the untouched mesh afterwards and Outline reads it four
    // times.
    std::vector<UiMeshVertex> vertices = mesh.Vertices();
    for (UiMeshVertex& v : vertices) {
        v.position += offset;
        // Keep the effect colour, with the alpha of each vertex when asked (text with faded runs).
        const std::uint32_t alpha = _useGraphicAlpha ? MultiplyUiColors(v.color, color) >> 24 : color >> 24;
        // Alpha is the top byte of a packed colour, so a faded vertex changes only that byte and
        // the copy keeps the effect's hue.
        v.color = (color & 0x00FFFFFFu) | (alpha << 24);
    }
    out.Append(vertices, mesh);
}

void Shadow::ModifyMesh(UiMesh& mesh, const Rect&) {
    if (mesh.Empty()) return;
    UiMesh result;
    AddCopy(result, mesh, _effectDistance);
    result.Append(mesh.Vertices(), mesh);
    mesh = std::move(result);
}

// The signs of the distance do not matter: (1, -1) and (1, 1) both reach the same four diagonals.
void Outline::ModifyMesh(UiMesh& mesh, const Rect&) {
    if (mesh.Empty()) return;
    const Vector2 d = EffectDistance();
    UiMesh result;
    for (const Vector2& offset :
         {Vector2(d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, d.y), Vector2(-d.x, -d.y)}) {
        AddCopy(result, mesh, offset);
    }
    result.Append(mesh.Vertices(), mesh);
    mesh = std::move(result);
}

void SoftShadow::SetSize(float size) {
    size = std::max(0.0f, size);
    if (_size == size) return;
    _size = size;
    Redraw();
}

void SoftShadow::SetSpread(float spread) {
    spread = std::clamp(spread, 0.0f, 1.0f);
    if (_spread == spread) return;
    _spread = spread;
    Redraw();
}

void SoftShadow::SetOffset(const Vector2& offset) {
    if (_offset == offset) return;
    _offset = offset;
    Redraw();
}

// Works from the rectangle, not the vertices, so the glow is drawn even for an empty mesh. With
// size 10 and spread 0.5 the grid lines lie 10 and 5 units outside each edge.
void SoftShadow::ModifyMesh(UiMesh& mesh, const Rect& rect) {
    UiMesh result;
    result.SetTexture(kWhiteTexture);
    const float solid = _size * _spread;
    const float xs[4] = {rect.XMin() - _size, rect.XMin() - solid, rect.XMax() + solid, rect.XMax() + _size};
    const float ys[4] = {rect.YMin() - _size, rect.YMin() - solid, rect.YMax() + solid, rect.YMax() + _size};
    Color clear = EffectColor();
    clear.a = 0;
    // Nine parts: the middle solid, the edges and corners fading outward through their vertex colours.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Spread 1 or size 0 gives the outer strips no width, and they are skipped.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            const int cx[4] = {x, x, x + 1, x + 1};  // bottom-left, top-left, top-right, bottom-right
            const int cy[4] = {y, y + 1, y + 1, y};
            Vector2 corners[4];
            Vector2 uvs[4];
            Color colors[4];
            for (int i = 0; i < 4; ++i) {
                corners[i] = Vector2(xs[cx[i]], ys[cy[i]]) + _offset;
                uvs[i] = {0.5f, 0.5f};
                const bool inner = cx[i] >= 1 && cx[i] <= 2 && cy[i] >= 1 && cy[i] <= 2;
                colors[i] = inner ? EffectColor() : clear;
            }
            result.AddQuad(corners, uvs, colors);
        }
    }
    result.Append(mesh.Vertices(), mesh);
    mesh = std::move(result);
}

}  // namespace engine
