/*
 * Turns the meshes of graphics into one frame's vertices, indices and commands. Each mesh is
 * transformed and tinted on the processor as it is appended, so meshes with different matrices can
 * share a command.
 */
#include "engine/ui/UiDrawList.h"

namespace engine {

void UiDrawList::AddMesh(const UiMesh& mesh, const Matrix4x4& m, const Color& tint, const Rect* clip) {
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    const auto& source = mesh.Vertices();
    // Appended rather than resized: resizing would clear the vertices before they are written.
    const std::uint32_t packedTint = PackUiColor(tint);
    // Multiplying by white leaves each channel as it is, so the per-vertex product can be skipped.
    const bool plain = packedTint == 0xFFFFFFFFu;
    // UI meshes are flat: only the x and y columns of the matrix and its translation matter.
    const float m00 = m[0][0], m01 = m[0][1], m10 = m[1][0], m11 = m[1][1], m30 = m[3][0], m31 = m[3][1];
    for (const UiMeshVertex& v : source) {
        _vertices.push_back(
            {{m00 * v.position.x + m10 * v.position.y + m30, m01 * v.position.x + m11 * v.position.y + m31},
             v.uv,
             plain ? v.color : MultiplyUiColors(v.color, packedTint)});
    }
    const auto& indices = mesh.Indices();
    const bool clipped = clip != nullptr;
    const Rect clipRect = clipped ? *clip : Rect();
    for (const UiMesh::Segment& segment : mesh.Segments()) {
        const auto first = static_cast<std::uint32_t>(_indices.size());
        const std::uint32_t* from = indices.data() + segment.firstIndex;
        // Mesh indices count from the mesh's own first vertex: with 8 vertices already in the
        // list, index 2 becomes 10.
        for (std::uint32_t i = 0; i < segment.indexCount; ++i) _indices.push_back(base + from[i]);
        if (!_commands.empty()) {
            Command& last = _commands.back();
            // Only the last command may grow, which keeps the drawing order. A command of indices
            // 0 to 5 followed by a matching segment of 6 becomes one command of 12.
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
