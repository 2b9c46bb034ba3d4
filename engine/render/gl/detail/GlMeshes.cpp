/*
 * Keeps mesh data on the GPU, one vertex array with its buffers per mesh id, and hands it to the
 * drawing code. A lookup uploads on demand: Get compares the stored data version with the mesh's
 * and calls Upload when they differ, and Upload packs the mesh's separate arrays into GlVertex
 * records. Geometry made for a single draw goes through one shared stream array whose buffers are
 * refilled each time. Stored and streamed meshes share one vertex layout. Construction, use and
 * destruction need a current GL context.
 */
#include "engine/render/gl/detail/GlMeshes.h"

#include <cstddef>

#include "engine/render/gl/detail/GlPrograms.h"

namespace engine::gl_detail {

GlMeshes::GlMeshes() {
    glGenVertexArrays(1, &_empty);
    glGenVertexArrays(1, &_streamArray);
    glGenBuffers(1, &_streamVertices);
    glGenBuffers(1, &_streamIndices);
    Describe(_streamArray, _streamVertices, _streamIndices);
}

GlMeshes::~GlMeshes() {
    for (auto& [id, mesh] : _meshes) {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
    }
    glDeleteVertexArrays(1, &_empty);
    glDeleteVertexArrays(1, &_streamArray);
    glDeleteBuffers(1, &_streamVertices);
    glDeleteBuffers(1, &_streamIndices);
}

// Records the GlVertex layout in a vertex array. glVertexAttribPointer stores whichever
// GL_ARRAY_BUFFER is bound at the call, so the buffers are bound first; refilling them later with
// glBufferData needs no new description.
void GlMeshes::Describe(GLuint vertexArray, GLuint vertices, GLuint indices) {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    const auto stride = static_cast<GLsizei>(sizeof(GlVertex));
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GlVertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GlVertex, normal)));
    glEnableVertexAttribArray(kTexCoord);
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GlVertex, uv)));
    glEnableVertexAttribArray(kColor);
    // Normalised: each byte of the packed colour reaches the shader as 0 to 1, so 255 is read as
    // 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(GlVertex, color)));
    glBindVertexArray(0);
}

void GlMeshes::Upload(const Mesh& mesh) {
    if (!mesh.IsReadable()) return;
    // The index buffer binding belongs to the bound vertex array: an upload between draws would
    // otherwise hand this mesh's indices to the mesh drawn last.
    glBindVertexArray(0);
    auto [it, added] = _meshes.try_emplace(mesh.Id());
    GlMesh& copy = it->second;
    if (added) {
        glGenVertexArrays(1, &copy.vertexArray);
        glGenBuffers(1, &copy.vertices);
        glGenBuffers(1, &copy.indices);
        Describe(copy.vertexArray, copy.vertices, copy.indices);
    }
    std::vector<GlVertex> vertices(static_cast<std::size_t>(mesh.VertexCount()));
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = mesh.Vertices()[i];
        // A mesh with 4 vertices and only 3 normals gets a zero normal for the fourth; texture
        // coordinates are filled up the same way.
        vertices[i].normal = i < mesh.Normals().size() ? mesh.Normals()[i] : Vector3(0.0f);
        vertices[i].uv = i < mesh.Uv().size() ? mesh.Uv()[i] : Vector2(0.0f);
        vertices[i].color = 0xFFFFFFFFu;
    }
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.Triangles().size() * sizeof(std::int32_t)),
                 mesh.Triangles().data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    copy.subMeshes.clear();
    for (int i = 0; i < mesh.SubMeshCount(); ++i) copy.subMeshes.push_back(mesh.GetSubMesh(i));
    copy.dataVersion = mesh.DataVersion();
}

const GlMesh* GlMeshes::Get(const Mesh& mesh) {
    auto it = _meshes.find(mesh.Id());
    // A mesh that is no longer readable skips the version test and keeps its last copy. If it has
    // none, Upload returns without adding an entry and the second find fails.
    if (it == _meshes.end() || (mesh.IsReadable() && it->second.dataVersion != mesh.DataVersion())) {
        Upload(mesh);
        it = _meshes.find(mesh.Id());
        if (it == _meshes.end()) return nullptr;
    }
    return &it->second;
}

// Leaves the stream array bound for the draw that follows. glBufferData replaces the whole
// contents, so the previous stream cannot be drawn after this.
void GlMeshes::Stream(const std::vector<GlVertex>& vertices, const std::vector<std::uint32_t>& indices) {
    glBindVertexArray(_streamArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _streamIndices);
    glBindBuffer(GL_ARRAY_BUFFER, _streamVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
}

}  // namespace engine::gl_detail
