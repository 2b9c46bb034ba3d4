#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"
#include "engine/serialization/EnumNames.h"
#include "engine/serialization/Visitor.h"

namespace engine {

enum class PrimitiveType : std::uint8_t { Quad, Plane, Cube, Sphere };
ENGINE_ENUM_NAMES(PrimitiveType, Quad, Plane, Cube, Sphere)

// A run of the mesh's triangle indices drawn with one material (material i draws sub-mesh i).
struct SubMeshDescriptor {
    int indexStart = 0;
    int indexCount = 0;
    friend bool operator==(const SubMeshDescriptor&, const SubMeshDescriptor&) = default;
};

// Triangles with their vertex positions, normals and texture coordinates, in one or more sub-meshes.
// A readable mesh keeps its data in memory; after UploadMeshData(true) only the backend's copy is
// left, and the vertex data reads as empty (the counts, sub-meshes and bounds stay). Meshes of the
// content are built-in primitives ("Quad", "Plane", "Cube", "Sphere"), glTF files
// ("Meshes/<name>.gltf" or ".glb") or Wavefront OBJ files ("Meshes/<name>.obj").
//
// Front faces wind clockwise as the camera sees them (the world is left-handed).
class Mesh {
public:
    explicit Mesh(std::string name = {});
    // A copy of the data with an id of its own.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);
    // Reads the positions, texture coordinates, normals and faces (polygons are fanned into
    // triangles; negative indices count back). Throws FormatException naming the line of a bad one.
    static std::shared_ptr<Mesh> FromObj(std::string name, std::string_view text);
    // The first mesh of a glTF 2.0 document (JSON with embedded buffers, or the binary form), each
    // triangle primitive a sub-mesh, turned from glTF's right-handed space into ours (z mirrored).
    // Throws FormatException naming `document` and the problem.
    static std::shared_ptr<Mesh> FromGltf(std::string name, std::string_view bytes,
                                          std::string_view document);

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
    // Three vertex indices per triangle, as one sub-mesh; throws ArgumentException for a count that is
    // not a multiple of three or an index outside the vertices.
    void SetTriangles(std::vector<std::int32_t> triangles);
    // The same, cut into sub-meshes that cover runs of whole triangles of `triangles`; throws
    // ArgumentException for a run outside the indices.
    void SetTriangles(std::vector<std::int32_t> triangles, std::vector<SubMeshDescriptor> subMeshes);
    // Replaces the positions, normals and triangles (one sub-mesh; texture coordinates zero) in the
    // mesh's own storage, for meshes remade every frame: once their storage is large enough nothing is
    // allocated. Throws as SetVertices and SetTriangles do.
    void SetGeometry(std::span<const Vector3> vertices, std::span<const Vector3> normals,
                     std::span<const std::int32_t> triangles);
    int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    // Throws ArgumentOutOfRangeException for an index outside the sub-meshes.
    const SubMeshDescriptor& GetSubMesh(int index) const;

    int VertexCount() const { return _vertexCount; }
    const Bounds& GetBounds() const { return _bounds; }
    void RecalculateBounds();
    bool IsReadable() const { return _readable; }
    // Hands the data to the backend (before anything is freed); with `markNoLongerReadable` the
    // memory copy is freed.
    void UploadMeshData(bool markNoLongerReadable);
    // Counts uploads, for backends that keep a copy.
    std::uint32_t Version() const { return _version; }
    // Changes with every change of the data, for backends that keep a copy.
    std::uint32_t DataVersion() const { return _dataVersion; }
    // Unique for the process: backends tell meshes apart by it (an address may be reused).
    std::uint64_t Id() const { return _id; }

private:
    void CheckReadable() const;

    std::string _name;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<std::int32_t> _triangles;
    std::vector<SubMeshDescriptor> _subMeshes;
    Bounds _bounds;
    int _vertexCount = 0;
    std::uint32_t _version = 0;
    std::uint32_t _dataVersion = 0;
    std::uint64_t _id;
    bool _readable = true;
};

using MeshPtr = std::shared_ptr<Mesh>;

// A mesh field is stored as the mesh asset's name ("" for none) and loaded when read; a mesh that is
// missing or broken is reported once and a cube of that name stands in for it.
template <>
struct SerializedAs<MeshPtr> {
    using Form = std::string;
    static std::string Save(const MeshPtr& value, const SerializationContext& context);
    static void Load(const std::string& name, MeshPtr& value, const SerializationContext& context);
};

}  // namespace engine
