#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"
#include "engine/serialization/EnumNames.h"
#include "engine/serialization/Visitor.h"

namespace engine {

enum class PrimitiveType : std::uint8_t { Quad, Plane, Cube };
ENGINE_ENUM_NAMES(PrimitiveType, Quad, Plane, Cube)

// Triangles with their vertex positions, normals and texture coordinates. A readable mesh keeps its
// data in memory; after UploadMeshData(true) only the backend's copy is left, and the vertex data
// reads as empty (the counts and bounds stay). Meshes of the content are built-in primitives
// ("Quad", "Plane", "Cube") or Wavefront OBJ files ("Meshes/<name>.obj").
class Mesh {
public:
    explicit Mesh(std::string name = {}) : _name(std::move(name)) {}

    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);
    // Reads the positions, texture coordinates, normals and faces (polygons are fanned into
    // triangles; negative indices count back). Throws FormatException naming the line of a bad one.
    static std::shared_ptr<Mesh> FromObj(std::string name, std::string_view text);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::vector<Vector3>& Vertices() const { return _vertices; }
    // Replaces the positions and recalculates the bounds; throws InvalidOperationException on a mesh
    // that is no longer readable.
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& Normals() const { return _normals; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& Uv() const { return _uv; }
    void SetUv(std::vector<Vector2> uv);
    const std::vector<std::int32_t>& Triangles() const { return _triangles; }
    // Three vertex indices per triangle; throws ArgumentException for a count that is not a multiple
    // of three or an index outside the vertices.
    void SetTriangles(std::vector<std::int32_t> triangles);

    int VertexCount() const { return _vertexCount; }
    const Bounds& GetBounds() const { return _bounds; }
    void RecalculateBounds();
    bool IsReadable() const { return _readable; }
    // Hands the data to the backend; with `markNoLongerReadable` the memory copy is freed.
    void UploadMeshData(bool markNoLongerReadable);
    // Counts uploads, for backends that keep a copy.
    std::uint32_t Version() const { return _version; }

private:
    void CheckReadable() const;

    std::string _name;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<std::int32_t> _triangles;
    Bounds _bounds;
    int _vertexCount = 0;
    std::uint32_t _version = 0;
    bool _readable = true;
};

using MeshPtr = std::shared_ptr<Mesh>;

// A mesh field is stored as the mesh asset's name ("" for none) and loaded when read.
template <>
struct SerializedAs<MeshPtr> {
    using Form = std::string;
    static std::string Save(const MeshPtr& value, const SerializationContext& context);
    static void Load(const std::string& name, MeshPtr& value, const SerializationContext& context);
};

}  // namespace engine
