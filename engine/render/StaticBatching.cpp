#include "engine/render/StaticBatching.h"

#include <map>

#include "engine/math/Vectors.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

int StaticBatchingUtility::Combine(const std::vector<SceneObject*>& objects, SceneObject& root) {
    std::map<Material*, std::shared_ptr<StaticBatch>> batches;
    std::vector<std::shared_ptr<StaticBatch>> order;
    const Matrix4x4 toRoot = root.GetTransform().WorldToLocalMatrix();
    int batched = 0;
    for (SceneObject* object : objects) {
        if (!object) continue;
        auto* filter = object->GetComponent<MeshFilter>();
        auto* renderer = object->GetComponent<MeshRenderer>();
        if (!filter || !renderer || !filter->SharedMesh() || !filter->SharedMesh()->IsReadable()) continue;
        if (renderer->SharedMaterials().size() != 1 || !renderer->SharedMaterial()) continue;
        auto& batch = batches[renderer->SharedMaterial().get()];
        if (!batch) {
            batch = std::make_shared<StaticBatch>();
            batch->mesh = std::make_shared<Mesh>("Combined Mesh (root: " + root.Name() + ")");
            batch->root = Ref<Transform>(root.GetTransform());
            batch->material = renderer->SharedMaterial();
            order.push_back(batch);
        }
        const Mesh& source = *filter->SharedMesh();
        const Matrix4x4 toBatch = toRoot * object->GetTransform().LocalToWorldMatrix();
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(toBatch)));
        std::vector<Vector3> vertices = batch->mesh->Vertices();
        std::vector<Vector3> normalList = batch->mesh->Normals();
        std::vector<Vector2> uv = batch->mesh->Uv();
        std::vector<std::int32_t> triangles = batch->mesh->Triangles();
        const auto base = static_cast<std::int32_t>(vertices.size());
        for (std::size_t i = 0; i < source.Vertices().size(); ++i) {
            vertices.push_back(Vector3(toBatch * Vector4(source.Vertices()[i], 1.0f)));
            normalList.push_back(i < source.Normals().size() ? Normalized(normals * source.Normals()[i])
                                                             : Vector3(0.0f));
            uv.push_back(i < source.Uv().size() ? source.Uv()[i] : Vector2(0.0f));
        }
        for (std::int32_t index : source.Triangles()) triangles.push_back(base + index);
        batch->mesh->SetVertices(std::move(vertices));
        batch->mesh->SetNormals(std::move(normalList));
        batch->mesh->SetUv(std::move(uv));
        batch->mesh->SetTriangles(std::move(triangles));
        batch->members.emplace_back(renderer);
        renderer->SetStaticBatch(batch);
        ++batched;
    }
    return batched;
}

}  // namespace engine
