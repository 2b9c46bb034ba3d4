/*
 * Merges the meshes of objects that share a material into one mesh per material, expressed in the
 * root's space. A first pass picks the objects that qualify, assigns each to a batch and adds up
 * sizes. A second pass transforms their vertices into the batch's arrays and ties each renderer to
 * its batch. The finished arrays are moved into the meshes last. The vectors order, data and sizes
 * run in parallel, and a batch number indexes all three.
 */
#include "engine/render/StaticBatching.h"

#include <map>

#include "engine/math/Vectors.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// A batch's mesh data while it grows; each batch's mesh is set once at the end, so that merging is
// linear in the vertices merged.
struct BatchData {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<std::int32_t> triangles;
};

}  // namespace

int StaticBatchingUtility::Combine(const std::vector<SceneObject*>& objects, SceneObject& root) {
    struct Member {
        SceneObject* object;
        MeshRenderer* renderer;
        const Mesh* mesh;
        std::size_t batch;
    };
    // Only finds a material's batch number; the batches themselves stand in order as they were
    // first met, so the addresses used as keys do not affect their sequence.
    std::map<Material*, std::size_t> batchIndex;
    std::vector<std::shared_ptr<StaticBatch>> order;
    std::vector<BatchData> data;
    std::vector<Member> members;
    // First what goes where, so that each batch's arrays are reserved once.
    std::vector<std::pair<std::size_t, std::size_t>> sizes;  // vertices, indices
    for (SceneObject* object : objects) {
        if (!object) continue;
        auto* filter = object->GetComponent<MeshFilter>();
        auto* renderer = object->GetComponent<MeshRenderer>();
        // The vertices are read on the CPU below, so a mesh that is not readable cannot take part.
        if (!filter || !renderer || !filter->SharedMesh() || !filter->SharedMesh()->IsReadable()) continue;
        // A batch has a single material and one triangle list, so renderers with several materials
        // are left out.
        if (renderer->SharedMaterials().size() != 1 || !renderer->SharedMaterial()) continue;
        auto [found, added] = batchIndex.try_emplace(renderer->SharedMaterial().get(), order.size());
        if (added) {
            auto batch = std::make_shared<StaticBatch>();
            batch->mesh = std::make_shared<Mesh>("Combined Mesh (root: " + root.Name() + ")");
            batch->root = Ref<Transform>(root.GetTransform());
            batch->material = renderer->SharedMaterial();
            order.push_back(std::move(batch));
            sizes.emplace_back(0, 0);
        }
        const Mesh* mesh = filter->SharedMesh().get();
        sizes[found->second].first += mesh->Vertices().size();
        sizes[found->second].second += mesh->Triangles().size();
        members.push_back({object, renderer, mesh, found->second});
    }
    data.resize(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        data[i].vertices.reserve(sizes[i].first);
        data[i].normals.reserve(sizes[i].first);
        data[i].uv.reserve(sizes[i].first);
        data[i].triangles.reserve(sizes[i].second);
    }
    const Matrix4x4 toRoot = root.GetTransform().WorldToLocalMatrix();
    for (const Member& member : members) {
        BatchData& into = data[member.batch];
        const Mesh& source = *member.mesh;
        // Goes from the object's space to the world and on to the root's. With plain translations,
        // an object at x = 5 under a root at x = 3 puts its origin at x = 2.
        const Matrix4x4 toBatch = toRoot * member.object->GetTransform().LocalToWorldMatrix();
        // The inverse transpose keeps normals perpendicular to their surfaces under uneven scale,
        // where the plain matrix would tilt them. It can change their length, hence Normalized
        // below.
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(toBatch)));
        // Taken before this member's vertices are added. If the batch already holds 4 vertices,
        // the member's index 0 becomes 4.
        const auto base = static_cast<std::int32_t>(into.vertices.size());
        for (std::size_t i = 0; i < source.Vertices().size(); ++i) {
            into.vertices.push_back(Vector3(toBatch * Vector4(source.Vertices()[i], 1.0f)));
            // Missing normals and texture coordinates are filled with zeros, so that all three
            // arrays stay the same length and one index serves them all.
            into.normals.push_back(i < source.Normals().size() ? Normalized(normals * source.Normals()[i])
                                                               : Vector3(0.0f));
            into.uv.push_back(i < source.Uv().size() ? source.Uv()[i] : Vector2(0.0f));
        }
        for (std::int32_t index : source.Triangles()) into.triangles.push_back(base + index);
        order[member.batch]->members.emplace_back(member.renderer);
        // The batch's mesh is still empty here; the renderer shares the batch, so it sees the data
        // set below.
        member.renderer->SetStaticBatch(order[member.batch]);
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        Mesh& mesh = *order[i]->mesh;
        mesh.SetVertices(std::move(data[i].vertices));
        mesh.SetNormals(std::move(data[i].normals));
        mesh.SetUv(std::move(data[i].uv));
        mesh.SetTriangles(std::move(data[i].triangles));
    }
    return static_cast<int>(members.size());
}

}  // namespace engine
