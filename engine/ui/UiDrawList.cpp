#include "engine/ui/UiDrawList.h"

namespace engine {

std::uint32_t UiDrawList::PackColor(const Color& color) {
    return static_cast<std::uint32_t>(Color::ToByte(color.r)) | (static_cast<std::uint32_t>(Color::ToByte(color.g)) << 8) |
           (static_cast<std::uint32_t>(Color::ToByte(color.b)) << 16) |
           (static_cast<std::uint32_t>(Color::ToByte(color.a)) << 24);
}

void UiDrawList::AddMesh(const UiMesh& mesh, const Matrix4x4& m, const Color& tint, const Rect* clip) {
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (const UiMeshVertex& v : mesh.Vertices()) {
        const Vector2 p{m[0][0] * v.position.x + m[1][0] * v.position.y + m[3][0],
                        m[0][1] * v.position.x + m[1][1] * v.position.y + m[3][1]};
        _vertices.push_back({p, v.uv, PackColor(v.color * tint)});
    }
    const auto& indices = mesh.Indices();
    for (const UiMesh::Segment& segment : mesh.Segments()) {
        const auto first = static_cast<std::uint32_t>(_indices.size());
        for (std::uint32_t i = 0; i < segment.indexCount; ++i) {
            _indices.push_back(base + indices[segment.firstIndex + i]);
        }
        const bool clipped = clip != nullptr;
        const Rect clipRect = clipped ? *clip : Rect();
        if (!_commands.empty()) {
            Command& last = _commands.back();
            if (last.texture == segment.texture && last.clipped == clipped && last.clipRect == clipRect &&
                last.firstIndex + last.indexCount == first) {
                last.indexCount += segment.indexCount;
                continue;
            }
        }
        _commands.push_back({segment.texture, clipRect, clipped, first, segment.indexCount});
    }
}

}  // namespace engine
