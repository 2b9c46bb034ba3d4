#include "engine/ui/UiMesh.h"

namespace engine {

void UiMesh::SetTexture(UiTextureId texture) { _texture = texture; }

void UiMesh::Extend(std::uint32_t indexCount) {
    const auto start = static_cast<std::uint32_t>(_indices.size()) - indexCount;
    if (!_segments.empty() && _segments.back().texture == _texture) {
        _segments.back().indexCount += indexCount;
    } else {
        _segments.push_back({_texture, start, indexCount});
    }
}

void UiMesh::AddQuad(const Rect& rect, const Rect& uv, const Color& color) {
    const Vector2 corners[4] = {{rect.XMin(), rect.YMin()}, {rect.XMin(), rect.YMax()}, {rect.XMax(), rect.YMax()},
                                {rect.XMax(), rect.YMin()}};
    const Vector2 uvs[4] = {{uv.XMin(), uv.YMin()}, {uv.XMin(), uv.YMax()}, {uv.XMax(), uv.YMax()},
                            {uv.XMax(), uv.YMin()}};
    AddQuad(corners, uvs, color);
}

void UiMesh::AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], const Color& color) {
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (int i = 0; i < 4; ++i) _vertices.push_back({corners[i], uvs[i], color});
    for (std::uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) _indices.push_back(base + i);
    Extend(6);
}

void UiMesh::AddFan(const Vector2* points, const Vector2* uvs, std::uint32_t count, const Color& color) {
    if (count < 3) return;
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (std::uint32_t i = 0; i < count; ++i) _vertices.push_back({points[i], uvs[i], color});
    for (std::uint32_t i = 1; i + 1 < count; ++i) {
        _indices.push_back(base);
        _indices.push_back(base + i);
        _indices.push_back(base + i + 1);
    }
    Extend(3 * (count - 2));
}

}  // namespace engine
