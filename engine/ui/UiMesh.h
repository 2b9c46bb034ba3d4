#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Rect.h"

namespace engine {

// Texture of the UI by number (UiTextures.h); 0 is plain white, for untextured quads.
using UiTextureId = std::uint32_t;
inline constexpr UiTextureId kWhiteTexture = 0;

// A colour as four bytes: red in the lowest byte, then green, blue and alpha.
std::uint32_t PackUiColor(const Color& color);
// The product of two packed colours, channel by channel.
std::uint32_t MultiplyUiColors(std::uint32_t a, std::uint32_t b);

struct UiMeshVertex {
    Vector2 position;  // in the graphic's local space
    Vector2 uv;
    std::uint32_t color;  // packed (PackUiColor)
};

// The geometry of one graphic in its own space: triangles in runs of one texture each. Graphics fill
// it when they change; the renderer places it on the screen every frame.
class UiMesh {
public:
    struct Segment {
        UiTextureId texture;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    void Clear() {
        _vertices.clear();
        _indices.clear();
        _segments.clear();
    }
    // Makes room for `quads` more quads, so that a mesh built for the first time or grown takes its
    // buffers at once rather than doubling them quad by quad (at least doubling them when they grow).
    void ReserveQuads(std::size_t quads);
    // Starts a run of `texture` (continues the current one when it has the same texture).
    void SetTexture(UiTextureId texture);
    // A quad of corners bottom-left, top-left, top-right, bottom-right with the uv rectangle mapped
    // onto them the same way.
    void AddQuad(const Rect& rect, const Rect& uv, const Color& color);
    void AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], const Color& color);
    // A quad with a colour per corner (blended across it).
    void AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], const Color (&colors)[4]);
    // Appends `vertices` (as many as `layout` has) with the triangles and textures of `layout`.
    void Append(const std::vector<UiMeshVertex>& vertices, const UiMesh& layout);
    // A fan of triangles from the first point (a convex or star-shaped polygon around it).
    void AddFan(const Vector2* points, const Vector2* uvs, std::uint32_t count, const Color& color);
    // A fan of triangles through vertices made elsewhere (convex polygons).
    void AddPolygon(const UiMeshVertex* vertices, std::uint32_t count);

    const std::vector<UiMeshVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Segment>& Segments() const { return _segments; }
    bool Empty() const { return _indices.empty(); }

private:
    void Extend(std::uint32_t indexCount);

    std::vector<UiMeshVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Segment> _segments;
    UiTextureId _texture = kWhiteTexture;
};

}  // namespace engine
