/*
 * Collects vertices and indices for one graphic and records which run of indices uses which
 * texture. Each adding method writes its vertices, then its indices offset by the vertex count
 * before it, and last calls Extend, which assigns the new indices to the current texture. The
 * segments therefore cover the index buffer in order without gaps.
 */
#include "engine/ui/UiMesh.h"

#include <algorithm>

namespace engine {

namespace {

// A channel clamped to 0..1 as a byte, rounded to the nearest (as Color::ToByte, without libm).
std::uint32_t ChannelByte(float channel) {
    // Written so that a NaN fails the first comparison and gives 0. A channel of 0.5 gives 128.
    const float c = channel > 0 ? (channel < 1 ? channel : 1.0f) : 0.0f;
    return static_cast<std::uint32_t>(c * 255.0f + 0.5f);
}

template <class T>
void MakeRoom(std::vector<T>& buffer, std::size_t count) {
    // A bare reserve may allocate just what is asked, so repeated small requests would reallocate
    // each time. With capacity 100 and 104 needed, this reserves 200.
    if (count > buffer.capacity()) buffer.reserve(std::max(count, 2 * buffer.capacity()));
}

}  // namespace

std::uint32_t PackUiColor(const Color& color) {
    return ChannelByte(color.r) | (ChannelByte(color.g) << 8) | (ChannelByte(color.b) << 16) |
           (ChannelByte(color.a) << 24);
}

std::uint32_t MultiplyUiColors(std::uint32_t a, std::uint32_t b) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // x × y / 255, rounded, without a division.
        const std::uint32_t product = ((a >> shift) & 0xFF) * ((b >> shift) & 0xFF) + 128;
        // For 255 × 255, product is 65153, and (254 + 65153) >> 8 gives 255. The result fits a
        // byte, so no channel spills into the next.
        out |= (((product >> 8) + product) >> 8) << shift;
    }
    return out;
}

void UiMesh::ReserveQuads(std::size_t quads) {
    MakeRoom(_vertices, _vertices.size() + 4 * quads);
    MakeRoom(_indices, _indices.size() + 6 * quads);
}

void UiMesh::SetTexture(UiTextureId texture) {
    // Only noted here: a segment is made when geometry follows, so a texture set and replaced
    // before that leaves no empty run.
    _texture = texture;
}

void UiMesh::Extend(std::uint32_t indexCount) {
    // The indices must already be in the buffer, as the start of the run is counted back from its
    // end.
    const auto start = static_cast<std::uint32_t>(_indices.size()) - indexCount;
    if (!_segments.empty() && _segments.back().texture == _texture) {
        _segments.back().indexCount += indexCount;
    } else {
        _segments.push_back({_texture, start, indexCount});
    }
}

void UiMesh::AddQuad(const Rect& rect, const Rect& uv, const Color& color) {
    const Vector2 corners[4] = {{rect.XMin(), rect.YMin()},
                                {rect.XMin(), rect.YMax()},
                                {rect.XMax(), rect.YMax()},
                                {rect.XMax(), rect.YMin()}};
    const Vector2 uvs[4] = {
        {uv.XMin(), uv.YMin()}, {uv.XMin(), uv.YMax()}, {uv.XMax(), uv.YMax()}, {uv.XMax(), uv.YMin()}};
    AddQuad(corners, uvs, color);
}

void UiMesh::AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], const Color& color) {
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    const std::uint32_t packed = PackUiColor(color);
    // Appended one by one: the buffers keep their capacity from the last build, and growing them by
    // resize would clear what is written over at once. Room for the quad is made first, so that the
    // vertices do not grow one by one.
    ReserveQuads(1);
    for (int i = 0; i < 4; ++i) _vertices.push_back({corners[i], uvs[i], packed});
    const std::uint32_t quad[6] = {base, base + 1, base + 2, base + 2, base + 3, base};
    _indices.insert(_indices.end(), quad, quad + 6);
    Extend(6);
}

void UiMesh::AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], const Color (&colors)[4]) {
    AddQuad(corners, uvs, colors[0]);
    // The quad was laid in the first corner's colour; the other three are overwritten. The pointer
    // is taken after the append, which may have moved the buffer.
    UiMeshVertex* v = _vertices.data() + _vertices.size() - 4;
    for (int i = 1; i < 4; ++i) v[i].color = PackUiColor(colors[i]);
}

// The layout's indices are offset to the new vertices, so they must match in number and order.
// `layout` must be another mesh, since this one's buffers grow during the loop. The last segment's
// texture stays current afterwards.
void UiMesh::Append(const std::vector<UiMeshVertex>& vertices, const UiMesh& layout) {
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (const Segment& segment : layout._segments) {
        SetTexture(segment.texture);
        for (std::uint32_t i = 0; i < segment.indexCount; ++i) {
            _indices.push_back(base + layout._indices[segment.firstIndex + i]);
        }
        Extend(segment.indexCount);
    }
}

void UiMesh::AddFan(const Vector2* points, const Vector2* uvs, std::uint32_t count, const Color& color) {
    // Also keeps the unsigned count - 2 below from wrapping round.
    if (count < 3) return;
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    const std::uint32_t packed = PackUiColor(color);
    MakeRoom(_vertices, _vertices.size() + count);
    MakeRoom(_indices, _indices.size() + 3 * (count - 2));
    for (std::uint32_t i = 0; i < count; ++i) _vertices.push_back({points[i], uvs[i], packed});
    // Five points give the triangles (0, 1, 2), (0, 2, 3) and (0, 3, 4), which are 9 indices.
    for (std::uint32_t i = 1; i + 1 < count; ++i) {
        _indices.push_back(base);
        _indices.push_back(base + i);
        _indices.push_back(base + i + 1);
    }
    Extend(3 * (count - 2));
}

void UiMesh::AddPolygon(const UiMeshVertex* vertices, std::uint32_t count) {
    if (count < 3) return;
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    // Colours are taken as already packed. The source must not lie in this mesh's own vertex
    // buffer, which the insertion may move.
    _vertices.insert(_vertices.end(), vertices, vertices + count);
    MakeRoom(_indices, _indices.size() + 3 * (count - 2));
    for (std::uint32_t i = 1; i + 1 < count; ++i) {
        _indices.push_back(base);
        _indices.push_back(base + i);
        _indices.push_back(base + i + 1);
    }
    Extend(3 * (count - 2));
}

}  // namespace engine
