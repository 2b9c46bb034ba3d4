#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/math/Rect.h"
#include "engine/ui/UiMesh.h"

namespace engine {

// What the UI draws in one frame, in drawing order: indexed triangles in screen pixels (origin at the
// bottom-left), grouped into commands of one texture and one clipping rectangle. Built at the render
// stage; a render backend draws it (the null backend only counts it).
class UiDrawList {
public:
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        std::uint32_t color;  // red in the lowest byte, then green, blue, alpha
    };
    struct Command {
        UiTextureId texture;
        // Pixels outside are not drawn, when `clipped`.
        Rect clipRect;
        bool clipped;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    void Clear() {
        _vertices.clear();
        _indices.clear();
        _commands.clear();
    }
    // Places `mesh` with `localToWorld`, multiplies its colours by `tint` and clips it by `clip`
    // (nullptr: not clipped).
    void AddMesh(const UiMesh& mesh, const Matrix4x4& localToWorld, const Color& tint, const Rect* clip);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Command>& Commands() const { return _commands; }

private:
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Command> _commands;
};

}  // namespace engine
