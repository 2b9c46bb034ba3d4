/*
 * Gives a filter its own mesh copy on demand and finds the mesh that a renderer draws and takes
 * its bounds from.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/SceneObject.h"

namespace engine {

MeshPtr MeshFilter::GetMesh() {
    if (!_mesh) return nullptr;
    if (!_instanced) {
        // Copied once; later calls return the same instance until SetSharedMesh clears the flag.
        auto copy = std::make_shared<Mesh>(*_mesh);
        copy->SetName(_mesh->Name() + " Instance");
        _mesh = std::move(copy);
        _instanced = true;
    }
    return _mesh;
}

const Mesh* MeshRenderer::DrawnMesh() const {
    const MeshFilter* filter = _filter.Get();
    if (!filter) {
        // Searched only while the cached reference yields no filter.
        _filter = GetObject().GetComponent<MeshFilter>();
        filter = _filter.Get();
    }
    return filter ? filter->SharedMesh().get() : nullptr;
}

Bounds MeshRenderer::LocalBounds() const {
    const Mesh* mesh = DrawnMesh();
    return mesh ? mesh->GetBounds() : Bounds();
}

}  // namespace engine
