/*
 * Start gathers the mesh filters under the object and merges the suitable ones; a later Update
 * then uploads the gathered meshes once. The list of filters and the pending flag carry the work
 * from one frame to the other.
 */
#include "game/Core/KovraRender/Runtime/Batching/RealTimeStaticBatching.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatching.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

void RealTimeStaticBatching::Collect(engine::Transform& transform) {
    if (auto* filter = transform.GetObject().GetComponent<engine::MeshFilter>())
        _collected.emplace_back(filter);
    for (int i = 0; i < transform.ChildCount(); ++i) Collect(transform.GetChild(i));
}

bool RealTimeStaticBatching::Keep(const engine::MeshFilter& filter) const {
    const engine::MeshPtr& mesh = filter.SharedMesh();
    // Merging reads the vertices on the CPU, so a mesh without a readable copy is left out.
    if (!mesh || !mesh->IsReadable()) return false;
    const engine::SceneObject& object = filter.GetObject();
    if (!object.GetComponent<engine::Renderer>() || object.GetComponent<engine::SkinnedMeshRenderer>())
        return false;
    // With skipping on, a mesh of 299 vertices is left out and one of 300 is merged; with it off,
    // size does not matter.
    return !skipMeshesWhichCanBeBatchedByDynamicBatching || mesh->VertexCount() >= DynamicBatchingVertexLimit;
}

void RealTimeStaticBatching::Start() {
    _collected.clear();
    Collect(GetObject().GetTransform());
    std::vector<engine::SceneObject*> kept;
    for (const engine::Ref<engine::MeshFilter>& filter : _collected) {
        if (Keep(*filter.Get())) kept.push_back(&filter.Get()->GetObject());
    }
    engine::Log::Info("RealStatic batching now batch " + std::to_string(kept.size()) + " objects");
    engine::StaticBatchingUtility::Combine(kept, GetObject());
    // The batches have taken their copies by the next frame.
    _startFrame = engine::Time::FrameCount();
    _uploadPending = true;
}

void RealTimeStaticBatching::Update() {
    // If Start ran in frame 100, an Update in frame 100 does nothing and the one in frame 101
    // uploads.
    if (!_uploadPending || engine::Time::FrameCount() <= _startFrame) return;
    _uploadPending = false;
    UploadCollected();
}

void RealTimeStaticBatching::UploadCollected() {
    for (const engine::Ref<engine::MeshFilter>& reference : _collected) {
        engine::MeshFilter* filter = reference.Get();
        // The filter or its mesh may have gone since Start.
        if (!filter || !filter->SharedMesh()) continue;
        try {
            // True gives up the readable copy, so scripts can no longer read the mesh. One failure
            // is logged and the rest go on.
            filter->SharedMesh()->UploadMeshData(true);
        } catch (const std::exception& e) {
            engine::Log::Error("RealTimeStaticBatching on " + GetObject().Name() + ": the mesh of " +
                               filter->GetObject().Name() + " cannot be uploaded: " + e.what());
        }
    }
    _collected.clear();
}

}  // namespace game
