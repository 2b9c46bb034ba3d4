#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// Merges, when its scene starts, the readable meshes under its object into static batches rooted at
// it, so that scenery is drawn in a few calls; the frame after, the meshes' memory copies are freed.
class RealTimeStaticBatching : public engine::Component {
public:
    static constexpr std::string_view TypeName = "RealTimeStaticBatching";
    // Meshes with fewer vertices are left to dynamic batching when skipping them is on.
    static constexpr int DynamicBatchingVertexLimit = 300;

    // Kept with the scene; nothing reads it at run time.
    bool disableAutoFix = false;
    bool skipMeshesWhichCanBeBatchedByDynamicBatching = false;

    void Start() override;
    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("disableAutoFix", disableAutoFix);
        v("skipMeshesWhichCanBeBatchedByDynamicBatching", skipMeshesWhichCanBeBatchedByDynamicBatching);
    }

private:
    // The first mesh filter of the object and of each descendant, depth first, each before its
    // children.
    void Collect(engine::Transform& transform);
    bool Keep(const engine::MeshFilter& filter) const;
    void UploadCollected();

    std::vector<engine::Ref<engine::MeshFilter>> _collected;
    std::int64_t _startFrame = -1;
    bool _uploadPending = false;
};

}  // namespace game
