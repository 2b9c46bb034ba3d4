#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace engine::gl_detail {

// One vertex as the programs read it: position, normal, texture coordinates, colour.
struct GlVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    std::uint32_t color;
};

struct GlMesh {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    std::uint32_t dataVersion = 0;
    std::vector<SubMeshDescriptor> subMeshes;
};

// The GPU copies of meshes, by mesh id: uploaded while a mesh is readable (again when its data
// changed) and kept after its memory copy is freed. Also the stream of small meshes made every draw
// (sprites) and the empty vertex array of procedural draws.
class GlMeshes {
public:
    GlMeshes();
    ~GlMeshes();
    GlMeshes(const GlMeshes&) = delete;
    GlMeshes& operator=(const GlMeshes&) = delete;

    // The GPU copy, or nullptr for a mesh that was never readable while the backend saw it.
    const GlMesh* Get(const Mesh& mesh);
    void Upload(const Mesh& mesh);
    // Binds a vertex array holding `vertices` (triangles by `indices`), for one draw.
    void Stream(const std::vector<GlVertex>& vertices, const std::vector<std::uint32_t>& indices);
    // Binds the vertex array of the last stream again.
    void BindStream() const { glBindVertexArray(_streamArray); }
    GLuint EmptyVertexArray() const { return _empty; }

private:
    static void Describe(GLuint vertexArray, GLuint vertices, GLuint indices);

    std::unordered_map<std::uint64_t, GlMesh> _meshes;
    GLuint _empty = 0;
    GLuint _streamArray = 0;
    GLuint _streamVertices = 0;
    GLuint _streamIndices = 0;
};

}  // namespace engine::gl_detail
