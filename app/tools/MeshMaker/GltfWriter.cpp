/*
 * Turns a built mesh into the text of one glTF file. Write copies the arrays of each sub-mesh,
 * converts them to glTF's axes and hands them to a Document, which packs them into one byte buffer
 * and records a view and an accessor per array. The accessor indices that come back go into the
 * primitives. The root object is put together last, because it takes in the views, accessors and
 * buffer that the earlier Add calls built up.
 */
#include "app/tools/MeshMaker/GltfWriter.h"

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>
#include <vector>

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// These codes are fixed by the glTF format, which shares them with OpenGL, so they cannot be
// renumbered.
constexpr int kFloat = 5126;
constexpr int kUnsignedInt = 5125;
constexpr int kArrayBuffer = 34962;
constexpr int kElementArrayBuffer = 34963;
constexpr int kTriangles = 4;

// Packs three bytes into 24 bits and reads them back as four 6-bit digits. A short last group is
// filled up with zero bits and marked with '=': the single byte 77 gives the digits 19 and 16, so
// "TQ==". Empty input gives an empty string.
std::string Base64(const std::vector<unsigned char>& bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t chunk =
            static_cast<std::uint32_t>(bytes[i]) << 16 |
            (i + 1 < bytes.size() ? static_cast<std::uint32_t>(bytes[i + 1]) << 8 : 0) |
            (i + 2 < bytes.size() ? static_cast<std::uint32_t>(bytes[i + 2]) : 0);
        out += kDigits[chunk >> 18 & 63];
        out += kDigits[chunk >> 12 & 63];
        out += i + 1 < bytes.size() ? kDigits[chunk >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[chunk & 63] : '=';
    }
    return out;
}

class Document {
public:
    // Appends `values` to the buffer as one view and one accessor; returns the accessor's index.
    template <class T>
    int Add(const std::vector<T>& values, const char* type, int componentType, int target, Json bounds = {}) {
        const std::size_t offset = _buffer.size();
        // The values go in as raw bytes, so T has to be plain components without padding, matching
        // `type` and `componentType`.
        const std::size_t length = values.size() * sizeof(T);
        _buffer.resize(offset + length);
        // An empty vector's data() may be null, which memcpy must not be given even for zero
        // bytes.
        if (length > 0) std::memcpy(_buffer.data() + offset, values.data(), length);
        _views.push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", length}, {"target", target}});
        Json accessor{{"bufferView", _views.size() - 1},
                      {"componentType", componentType},
                      {"count", values.size()},
                      {"type", type}};
        // The default argument is a null Json. glTF requires min and max on positions, so that
        // call passes them.
        if (!bounds.is_null()) accessor.update(bounds);
        _accessors.push_back(std::move(accessor));
        return static_cast<int>(_accessors.size()) - 1;
    }

    Json Buffers() const {
        return Json::array({{{"byteLength", _buffer.size()},
                             {"uri", "data:application/octet-stream;base64," + Base64(_buffer)}}});
    }
    const Json& Views() const { return _views; }
    const Json& Accessors() const { return _accessors; }

private:
    std::vector<unsigned char> _buffer;
    Json _views = Json::array();
    Json _accessors = Json::array();
};

}  // namespace

std::string GltfWriter::Write(const BuiltMesh& mesh, std::string_view name) {
    Document document;
    Json primitives = Json::array();
    Json materials = Json::array();
    for (const BuiltSubMesh& sub : mesh.subMeshes) {
        std::vector<engine::Vector3> positions, normals;
        std::vector<engine::Vector2> uvs;
        // The three arrays run in parallel: normals and uvs need at least as many entries as
        // positions.
        for (std::size_t i = 0; i < sub.positions.size(); ++i) {
            positions.emplace_back(sub.positions[i].x, sub.positions[i].y, -sub.positions[i].z);
            normals.emplace_back(sub.normals[i].x, sub.normals[i].y, -sub.normals[i].z);
            // glTF's texture rows start at the top.
            uvs.emplace_back(sub.uvs[i].x, 1.0f - sub.uvs[i].y);
        }
        std::vector<std::uint32_t> indices = sub.indices;
        // Mirroring z reverses the turn of a triangle, so two corners swap: 0, 1, 2 becomes 0, 2,
        // 1.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        engine::Vector3 low(0.0f), high(0.0f);
        if (!positions.empty()) {
            // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies
            // away from it.
            low = high = positions.front();
            for (const engine::Vector3& p : positions) {
                low = glm::min(low, p);
                high = glm::max(high, p);
            }
        }
        const Json bounds{{"min", {low.x, low.y, low.z}}, {"max", {high.x, high.y, high.z}}};
        const int position = document.Add(positions, "VEC3", kFloat, kArrayBuffer, bounds);
        const int normal = document.Add(normals, "VEC3", kFloat, kArrayBuffer);
        const int uv = document.Add(uvs, "VEC2", kFloat, kArrayBuffer);
        const int index = document.Add(indices, "SCALAR", kUnsignedInt, kElementArrayBuffer);
        // materials.size() is read before this sub-mesh's material is pushed, so both get the same
        // index: 1 for the second sub-mesh.
        primitives.push_back(
            {{"attributes", {{"POSITION", position}, {"NORMAL", normal}, {"TEXCOORD_0", uv}}},
             {"indices", index},
             {"material", materials.size()},
             {"mode", kTriangles}});
        materials.push_back({{"name", sub.name}});
    }
    const Json root{{"asset", {{"version", "2.0"}, {"generator", "mesh_maker"}}},
                    {"scene", 0},
                    {"scenes", Json::array({{{"nodes", Json::array({0})}}})},
                    {"nodes", Json::array({{{"mesh", 0}, {"name", name}}})},
                    {"meshes", Json::array({{{"name", name}, {"primitives", primitives}}})},
                    {"materials", materials},
                    {"accessors", document.Accessors()},
                    {"bufferViews", document.Views()},
                    {"buffers", document.Buffers()}};
    return root.dump() + "\n";
}

}  // namespace app
