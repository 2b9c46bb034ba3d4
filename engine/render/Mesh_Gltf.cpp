/*
 * Turns the first mesh of a glTF document, held in memory as JSON or binary, into an engine Mesh.
 * tinygltf parses the bytes with callbacks that open no file, then Reader checks each accessor's
 * type and extent before copying its elements out. FromGltf appends the primitives one after
 * another to shared vertex arrays, one submesh each, changing handedness and texture origin on the
 * way. A failed check throws a FormatException that names the document, and the Mesh is created
 * only after the last check, so no half-filled one is returned.
 */
#include <tiny_gltf.h>

#include <cstring>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Images and external files are never read: a mesh document carries its buffers inside.
bool NoImages(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int,
              void*) {
    // tinygltf takes false as a failed load, so true lets a document with images still give its
    // geometry.
    return true;
}
bool NoFileExists(const std::string&, void*) {
    return false;
}
std::string KeepPath(const std::string& path, void*) {
    return path;
}
bool NoFileRead(std::vector<unsigned char>*, std::string* error, const std::string& path, void*) {
    if (error) *error += "the buffer '" + path + "' is not inside the document";
    return false;
}
bool NoFileWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
    return false;
}

// Keeps a reference to the model, which must outlive the reader. The model's indices and offsets
// come from the document, so they are checked here before use.
class Reader {
public:
    Reader(const tinygltf::Model& model, std::string document)
        : _model(model), _document(std::move(document)) {}

    // Being noreturn, it lets the code after a check rely on it, and lets the switch in Indices
    // leave its default case without a size.
    [[noreturn]] void Fail(const std::string& problem) const {
        throw FormatException(_document + ": " + problem);
    }

    // The elements of an accessor, `size` bytes each: where the first starts and how far apart they
    // are. The accessor's whole extent is checked against its view and buffer first, so that a count
    // the data cannot hold is refused before anything is allocated for it.
    struct Elements {
        // Points into the model's buffer, so it is valid only while the model lives and that
        // buffer is unchanged.
        const unsigned char* first = nullptr;
        std::size_t stride = 0;
        // Does no check of its own: the index must be below the count that Span was given.
        const unsigned char* At(std::size_t index) const { return first + stride * index; }
    };
    Elements Span(const tinygltf::Accessor& accessor, std::size_t size) const {
        if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(_model.bufferViews.size()))
            Fail("an accessor has no buffer view");
        const tinygltf::BufferView& view = _model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
        if (view.buffer < 0 || view.buffer >= static_cast<int>(_model.buffers.size()))
            Fail("a buffer view has no buffer");
        const std::vector<unsigned char>& data = _model.buffers[static_cast<std::size_t>(view.buffer)].data;
        // The offset is tested first so that the subtraction cannot wrap. With 100 bytes of data,
        // offset 90 and length 20, 20 > 10 is refused.
        if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset)
            Fail("a buffer view reaches past its buffer");
        // A stride of 0 means the elements are packed, so three floats advance by 12 bytes.
        const std::size_t stride = view.byteStride != 0 ? view.byteStride : size;
        // This also keeps the stride above zero for the division below, as the callers pass sizes
        // of at least 1.
        if (stride < size) Fail("a buffer view's stride is shorter than its elements");
        Elements elements{data.data() + view.byteOffset, stride};
        // An empty accessor leaves before count - 1, which would wrap to a huge number.
        if (accessor.count == 0) return elements;
        // In the view: offset + stride * (count - 1) + size <= byteLength, without overflowing.
        const std::size_t room = view.byteLength;
        // Each test guards the subtraction in the next. For a 36-byte view, offset 0, size 12 and
        // stride 12, (36 - 0 - 12) / 12 = 2, so a count of 3 fits and 4 is refused. The last
        // element needs only its size, not a full stride.
        if (accessor.byteOffset > room || size > room - accessor.byteOffset ||
            (accessor.count - 1) > (room - accessor.byteOffset - size) / stride)
            Fail("an accessor of " + std::to_string(accessor.count) + " elements reaches past its buffer");
        elements.first += accessor.byteOffset;
        return elements;
    }

    const tinygltf::Accessor& Accessor(int index) const {
        if (index < 0 || index >= static_cast<int>(_model.accessors.size()))
            Fail("a primitive names a missing accessor");
        return _model.accessors[static_cast<std::size_t>(index)];
    }

    // V must begin with N adjacent floats, as the bytes are copied straight into it. `type` is the
    // glTF type that goes with N, and `what` is the plural noun used in the error.
    template <class V, int N>
    std::vector<V> Floats(int accessorIndex, int type, const char* what) const {
        const tinygltf::Accessor& accessor = Accessor(accessorIndex);
        if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || accessor.type != type)
            Fail(std::string("the ") + what + " are not " + std::to_string(N) + " floats each");
        const Elements elements = Span(accessor, sizeof(float) * N);
        std::vector<V> values(accessor.count);
        // memcpy is used because the document's offset and stride need not align the data for a
        // float.
        for (std::size_t i = 0; i < accessor.count; ++i)
            std::memcpy(&values[i], elements.At(i), sizeof(float) * N);
        return values;
    }

    // Widens 1, 2 or 4 byte indices to 32 bits. They are relative to the primitive's own vertices;
    // FromGltf adds the base later.
    std::vector<std::int32_t> Indices(int accessorIndex, std::size_t vertexCount) const {
        const tinygltf::Accessor& accessor = Accessor(accessorIndex);
        if (accessor.type != TINYGLTF_TYPE_SCALAR) Fail("the indices are not scalars");
        std::size_t size = 0;
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                size = 1;
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                size = 2;
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                size = 4;
                break;
            default:
                Fail("the indices are not unsigned integers");
        }
        const Elements elements = Span(accessor, size);
        std::vector<std::int32_t> indices(accessor.count);
        for (std::size_t i = 0; i < accessor.count; ++i) {
            std::uint32_t value = 0;
            if (size == 1) {
                value = *elements.At(i);
            } else if (size == 2) {
                std::uint16_t v16 = 0;
                std::memcpy(&v16, elements.At(i), 2);
                value = v16;
            } else {
                std::memcpy(&value, elements.At(i), 4);
            }
            // Compared while still unsigned, before the cast, so a huge value cannot turn into a
            // negative index. With 3 vertices, 2 passes and 3 is refused.
            if (value >= vertexCount) Fail("an index lies outside the vertices");
            indices[i] = static_cast<std::int32_t>(value);
        }
        return indices;
    }

private:
    const tinygltf::Model& _model;
    std::string _document;
};

}  // namespace

std::shared_ptr<Mesh> Mesh::FromGltf(std::string name, std::string_view bytes, std::string_view document) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(&NoImages, nullptr);
    loader.SetFsCallbacks({&NoFileExists, &KeepPath, &NoFileRead, &NoFileWrite, nullptr});
    tinygltf::Model model;
    std::string error, warning;
    const bool binary = bytes.size() >= 4 && bytes.substr(0, 4) == "glTF";
    const bool loaded =
        binary ? loader.LoadBinaryFromMemory(&model, &error, &warning,
                                             reinterpret_cast<const unsigned char*>(bytes.data()),
                                             static_cast<unsigned int>(bytes.size()))
               : loader.LoadASCIIFromString(&model, &error, &warning, bytes.data(),
                                            static_cast<unsigned int>(bytes.size()), "");
    // Built before the result is tested, so that a failed load is also reported under the
    // document's name.
    const Reader reader(model, std::string(document));
    if (!loaded) reader.Fail(error.empty() ? std::string("not a glTF document") : error);
    if (model.meshes.empty()) reader.Fail("the document holds no mesh");

    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<std::int32_t> triangles;
    std::vector<SubMeshDescriptor> subMeshes;
    // Only the first mesh is read; further meshes and the node transforms are ignored.
    for (const tinygltf::Primitive& primitive : model.meshes[0].primitives) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) reader.Fail("a primitive is not made of triangles");
        const auto position = primitive.attributes.find("POSITION");
        if (position == primitive.attributes.end()) reader.Fail("a primitive has no positions");
        // The position count is the primitive's vertex count, which the other attributes and the
        // indices are held to.
        std::vector<Vector3> p = reader.Floats<Vector3, 3>(position->second, TINYGLTF_TYPE_VEC3, "positions");
        // Missing normals and coordinates become zeros, so the three arrays stay parallel across
        // primitives.
        std::vector<Vector3> n(p.size(), Vector3(0.0f));
        std::vector<Vector2> t(p.size(), Vector2(0.0f));
        if (auto it = primitive.attributes.find("NORMAL"); it != primitive.attributes.end())
            n = reader.Floats<Vector3, 3>(it->second, TINYGLTF_TYPE_VEC3, "normals");
        if (auto it = primitive.attributes.find("TEXCOORD_0"); it != primitive.attributes.end())
            t = reader.Floats<Vector2, 2>(it->second, TINYGLTF_TYPE_VEC2, "texture coordinates");
        if (n.size() != p.size() || t.size() != p.size())
            reader.Fail("a primitive's attributes differ in count");
        std::vector<std::int32_t> indices;
        // A negative value is tinygltf's mark for a primitive without indices; its vertices are
        // then taken in order, 0, 1, 2 and so on.
        if (primitive.indices >= 0) {
            indices = reader.Indices(primitive.indices, p.size());
        } else {
            indices.resize(p.size());
            for (std::size_t i = 0; i < p.size(); ++i) indices[i] = static_cast<std::int32_t>(i);
        }
        // The loop below reads i + 1 and i + 2, so a leftover index would take it past the end.
        if (indices.size() % 3 != 0) reader.Fail("a primitive's indices do not come in threes");
        // Taken before this primitive's vertices are appended. After a first primitive of 4
        // vertices the base is 4, and index 2 of the second becomes 6.
        const auto base = static_cast<std::int32_t>(positions.size());
        for (std::size_t i = 0; i < p.size(); ++i) {
            // Mirroring z turns glTF's right-handed space into ours; texture rows start at the top there.
            positions.emplace_back(p[i].x, p[i].y, -p[i].z);
            normals.emplace_back(n[i].x, n[i].y, -n[i].z);
            uvs.emplace_back(t[i].x, 1.0f - t[i].y);
        }
        // Start and length count indices, not triangles, and the start is taken before the append:
        // after two triangles the next submesh starts at 6.
        SubMeshDescriptor sub{static_cast<int>(triangles.size()), static_cast<int>(indices.size())};
        // The mirror turns the winding over: two corners swap to keep the front faces in front.
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            // Corners 0, 1, 2 are stored as 0, 2, 1.
            triangles.insert(triangles.end(),
                             {base + indices[i], base + indices[i + 2], base + indices[i + 1]});
        }
        subMeshes.push_back(sub);
    }
    if (subMeshes.empty()) reader.Fail("the mesh has no primitive");
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUv(std::move(uvs));
    mesh->SetTriangles(std::move(triangles), std::move(subMeshes));
    return mesh;
}

}  // namespace engine
