/*
 * Builds and checks triangle meshes, makes the built-in primitives, reads OBJ text and hands mesh
 * data to the render backend. Vertices must go in before triangles, because SetTriangles compares
 * the indices with the current vertex count. Changes of the data raise one version and uploads
 * raise another, and a mesh marked no longer readable refuses new data. CreatePrimitive and
 * FromObj first gather plain arrays and then pass them through the same checked setters.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <charconv>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// The first mesh gets id 1. The counter is atomic so that meshes made on different threads still
// get different ids.
std::atomic<std::uint64_t> g_nextMeshId{1};

}  // namespace

Mesh::Mesh(std::string name) : _name(std::move(name)), _id(g_nextMeshId.fetch_add(1)) {}

// Written out because the id must be new while the rest is copied; a field added to the class has
// to be added here too. The readable flag comes along, so a copy of an unreadable mesh is
// unreadable as well.
Mesh::Mesh(const Mesh& other)
    : _name(other._name),
      _vertices(other._vertices),
      _normals(other._normals),
      _uv(other._uv),
      _triangles(other._triangles),
      _subMeshes(other._subMeshes),
      _bounds(other._bounds),
      _vertexCount(other._vertexCount),
      _version(other._version),
      _dataVersion(other._dataVersion),
      _id(g_nextMeshId.fetch_add(1)),
      _readable(other._readable) {}

void Mesh::CheckReadable() const {
    if (!_readable) throw InvalidOperationException("Mesh '" + _name + "' is no longer readable");
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    CheckReadable();
    _vertices = std::move(vertices);
    // Kept apart from the array so that the count survives when UploadMeshData empties it.
    _vertexCount = static_cast<int>(_vertices.size());
    ++_dataVersion;
    RecalculateBounds();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    CheckReadable();
    _normals = std::move(normals);
    ++_dataVersion;
}

void Mesh::SetUv(std::vector<Vector2> uv) {
    CheckReadable();
    _uv = std::move(uv);
    ++_dataVersion;
}

void Mesh::SetTriangles(std::vector<std::int32_t> triangles) {
    // Taken before the move below empties the vector.
    const int count = static_cast<int>(triangles.size());
    SetTriangles(std::move(triangles), {SubMeshDescriptor{0, count}});
}

void Mesh::SetTriangles(std::vector<std::int32_t> triangles, std::vector<SubMeshDescriptor> subMeshes) {
    CheckReadable();
    // The checks all come before the first assignment, so a throw leaves the mesh as it was.
    if (triangles.size() % 3 != 0) throw ArgumentException("Mesh '" + _name + "': triangles come in threes");
    for (std::int32_t index : triangles) {
        if (index < 0 || index >= _vertexCount)
            throw ArgumentException("Mesh '" + _name + "': triangle index " + std::to_string(index) +
                                    " lies outside the vertices");
    }
    for (const SubMeshDescriptor& sub : subMeshes) {
        // With six indices, the runs {0, 3} and {3, 3} pass, {3, 6} fails because it would end at
        // 9, and {1, 3} fails because it starts inside a triangle. An empty run is allowed.
        if (sub.indexStart < 0 || sub.indexCount < 0 || sub.indexStart % 3 != 0 || sub.indexCount % 3 != 0 ||
            sub.indexStart + sub.indexCount > static_cast<int>(triangles.size()))
            throw ArgumentException("Mesh '" + _name + "': a sub-mesh lies outside the triangles");
    }
    _triangles = std::move(triangles);
    _subMeshes = std::move(subMeshes);
    ++_dataVersion;
}

void Mesh::SetGeometry(std::span<const Vector3> vertices, std::span<const Vector3> normals,
                       std::span<const std::int32_t> triangles) {
    CheckReadable();
    if (normals.size() != vertices.size())
        throw ArgumentException("Mesh '" + _name + "': " + std::to_string(normals.size()) + " normals for " +
                                std::to_string(vertices.size()) + " vertices");
    if (triangles.size() % 3 != 0) throw ArgumentException("Mesh '" + _name + "': triangles come in threes");
    for (std::int32_t index : triangles) {
        // Compared with the incoming vertices, since _vertexCount still describes the old geometry
        // at this point.
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size())
            throw ArgumentException("Mesh '" + _name + "': triangle index " + std::to_string(index) +
                                    " lies outside the vertices");
    }
    // The spans must not view this mesh's own vectors: assign does not allow iterators into the
    // vector it fills.
    _vertices.assign(vertices.begin(), vertices.end());
    _normals.assign(normals.begin(), normals.end());
    _uv.assign(vertices.size(), Vector2(0.0f));
    _triangles.assign(triangles.begin(), triangles.end());
    _subMeshes.resize(1);
    _subMeshes[0] = SubMeshDescriptor{0, static_cast<int>(triangles.size())};
    _vertexCount = static_cast<int>(_vertices.size());
    ++_dataVersion;
    RecalculateBounds();
}

const SubMeshDescriptor& Mesh::GetSubMesh(int index) const {
    if (index < 0 || index >= SubMeshCount())
        throw ArgumentOutOfRangeException("Mesh '" + _name + "' has no sub-mesh " + std::to_string(index));
    return _subMeshes[static_cast<std::size_t>(index)];
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    // Starting from a vertex instead of zero keeps the origin out of the box: x values of 2 and 5
    // give 2 to 5, not 0 to 5.
    Vector3 min = _vertices[0], max = _vertices[0];
    for (const Vector3& v : _vertices) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    _bounds = Bounds::FromMinMax(min, max);
}

void Mesh::UploadMeshData(bool markNoLongerReadable) {
    // A mesh already marked unreadable is not sent again, since its arrays are empty. The backend
    // is called while the data is still present and before the version goes up.
    if (_readable) {
        if (RenderSystem* system = RenderSystem::TryCurrent()) system->Backend().UploadMesh(*this);
    }
    ++_version;
    if (!markNoLongerReadable) return;
    _readable = false;
    _vertices = {};
    _normals = {};
    _uv = {};
    _triangles = {};
}

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<std::int32_t> t;
    // One quad of four vertices facing `normal`, corners given counter-clockwise seen from the front.
    auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
        // Index of this quad's first vertex. The second quad of the cube starts at 4, so its
        // triangles are 4, 5, 6 and 4, 6, 7, sharing the diagonal from a to c.
        const auto base = static_cast<std::int32_t>(v.size());
        v.insert(v.end(), {a, b, c, d});
        n.insert(n.end(), 4, normal);
        uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    switch (type) {
        case PrimitiveType::Quad:
            mesh->SetName("Quad");
            // Seen from the -z side in the left-handed world, the corners run lower left, upper
            // left, upper right, lower right.
            quad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
            break;
        case PrimitiveType::Plane:
            mesh->SetName("Plane");
            // Ten units on a side, centred on the origin and facing up.
            quad({-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {0, 1, 0});
            break;
        case PrimitiveType::Sphere: {
            // Latitude rings from the south pole up; each ring repeats its first vertex for the seam.
            mesh->SetName("Sphere");
            // Gives 17 rings of 25 vertices, 425 in all, and 16 * 24 * 2 = 768 triangles.
            constexpr int kRings = 16, kSegments = 24;
            for (int ring = 0; ring <= kRings; ++ring) {
                // Latitude from -90 degrees at ring 0 through the equator at ring 8 to 90 degrees
                // at ring 16.
                const float theta = kPi * static_cast<float>(ring) / kRings - kPi / 2;
                for (int segment = 0; segment <= kSegments; ++segment) {
                    const float phi = 2 * kPi * static_cast<float>(segment) / kSegments;
                    const Vector3 normal(std::cos(theta) * std::sin(phi), std::sin(theta),
                                         std::cos(theta) * std::cos(phi));
                    // The normal has length one, so half of it gives a sphere one unit across, the
                    // size of the cube.
                    v.push_back(normal * 0.5f);
                    n.push_back(normal);
                    // Segments 0 and 24 share a position but have u of 0 and 1, which is why the
                    // seam vertex cannot be shared.
                    uv.emplace_back(static_cast<float>(segment) / kSegments,
                                    static_cast<float>(ring) / kRings);
                }
            }
            for (int ring = 0; ring < kRings; ++ring) {
                for (int segment = 0; segment < kSegments; ++segment) {
                    // Vertex b lies one ring above a: the first cell has a = 0 and b = 25, giving
                    // triangles 0, 26, 25 and 0, 1, 26. At the poles a whole ring falls on one
                    // point, so one triangle of each cell there has practically no area.
                    const std::int32_t a = ring * (kSegments + 1) + segment, b = a + kSegments + 1;
                    // Clockwise seen from outside.
                    t.insert(t.end(), {a, b + 1, b, a, a + 1, b + 1});
                }
            }
            break;
        }
        case PrimitiveType::Cube: {
            mesh->SetName("Cube");
            const float h = 0.5f;
            // Faces do not share vertices, so each keeps its flat normal: 24 vertices and 36
            // indices for eight corners.
            quad({-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});
            quad({h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});
            quad({-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});
            quad({h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
            quad({-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});
            quad({-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});
            break;
        }
    }
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(t));
    return mesh;
}

namespace {

// Cuts the next word off the front of `line` and returns a view into the same text. An empty
// result means the line is used up. Carriage returns count as blanks, so Windows line endings
// leave nothing behind.
std::string_view NextToken(std::string_view& line) {
    std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    std::size_t end = line.find_first_of(" \t\r", start);
    if (end == std::string_view::npos) end = line.size();
    std::string_view token = line.substr(start, end - start);
    line.remove_prefix(end);
    return token;
}

bool ParseFloat(std::string_view text, float& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole token has to be a number: "1.5x" fails, and so does the empty token of a line that
    // ends too early.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ParseIndex(std::string_view text, int count, int& index) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value == 0) return false;
    // OBJ counts from 1, and negative numbers count back from the latest entry. With ten entries,
    // 3 becomes 2, -1 becomes 9 and -10 becomes 0, while -11 becomes -1 and is rejected below.
    // Callers pass the count read so far, so a face can name only entries from earlier lines.
    index = value > 0 ? value - 1 : count + value;
    return index >= 0 && index < count;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::FromObj(std::string name, std::string_view text) {
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<std::int32_t> triangles;
    int lineNumber = 0;
    // Throws on every call, so the code after a failed check is not reached. It reads `name` by
    // reference, so `name` may be moved only after the last line is parsed.
    auto fail = [&](const std::string& problem) -> void {
        throw FormatException("Meshes/" + name + ".obj: line " + std::to_string(lineNumber) + ": " + problem);
    };
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline takes the rest of the text and ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        // Blank lines, comments and unknown keywords match neither branch below and are skipped.
        const std::string_view kind = NextToken(line);
        if (kind == "v" || kind == "vn" || kind == "vt") {
            float values[3] = {0, 0, 0};
            // Numbers beyond these are ignored, such as a fourth value after a position.
            const int wanted = kind == "vt" ? 2 : 3;
            for (int i = 0; i < wanted; ++i) {
                if (!ParseFloat(NextToken(line), values[i]))
                    fail("expected " + std::to_string(wanted) + " numbers");
            }
            if (kind == "v") positions.emplace_back(values[0], values[1], values[2]);
            if (kind == "vn") normals.emplace_back(values[0], values[1], values[2]);
            if (kind == "vt") uvs.emplace_back(values[0], values[1]);
        } else if (kind == "f") {
            std::vector<std::int32_t> corners;
            for (std::string_view corner = NextToken(line); !corner.empty(); corner = NextToken(line)) {
                // position[/uv[/normal]]
                std::string_view parts[3];
                int part = 0;
                // Splits at no more than two slashes, and the remainder becomes the last part.
                // "7/2/5" gives all three, "7//5" leaves the middle one empty, and in "1/2/3/4"
                // the last part is "3/4", which fails to parse as an index.
                for (std::size_t slash; part < 2 && (slash = corner.find('/')) != std::string_view::npos;
                     ++part) {
                    parts[part] = corner.substr(0, slash);
                    corner.remove_prefix(slash + 1);
                }
                parts[part] = corner;
                int p = 0, t = -1, nn = -1;
                if (!ParseIndex(parts[0], static_cast<int>(positions.size()), p))
                    fail("a face names a missing position");
                if (!parts[1].empty() && !ParseIndex(parts[1], static_cast<int>(uvs.size()), t))
                    fail("a face names a missing texture coordinate");
                if (!parts[2].empty() && !ParseIndex(parts[2], static_cast<int>(normals.size()), nn))
                    fail("a face names a missing normal");
                // Each corner becomes a vertex of its own, because OBJ indexes position, texture
                // coordinate and normal separately while a mesh has one index for all three. Two
                // triangles with a common edge thus take six vertices.
                corners.push_back(static_cast<std::int32_t>(v.size()));
                v.push_back(positions[static_cast<std::size_t>(p)]);
                uv.push_back(t >= 0 ? uvs[static_cast<std::size_t>(t)] : Vector2(0.0f));
                // A corner without a normal gets a zero vector; none is worked out from the face.
                n.push_back(nn >= 0 ? normals[static_cast<std::size_t>(nn)] : Vector3(0.0f));
            }
            if (corners.size() < 3) fail("a face needs three corners");
            // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4, which covers the polygon
            // properly when it is convex. The file's winding is kept.
            for (std::size_t i = 1; i + 1 < corners.size(); ++i)
                triangles.insert(triangles.end(), {corners[0], corners[i], corners[i + 1]});
        }
    }
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

std::string SerializedAs<MeshPtr>::Save(const MeshPtr& value, const SerializationContext&) {
    // Only the name is stored, so geometry changed in memory is not saved with the field.
    return value ? value->Name() : std::string();
}

void SerializedAs<MeshPtr>::Load(const std::string& name, MeshPtr& value, const SerializationContext&) {
    value = name.empty() ? nullptr : RenderAssets::Current().LoadMeshOrStandIn(name);
}

}  // namespace engine
