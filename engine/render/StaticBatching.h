#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Ref.h"

namespace engine {

class Renderer;
class SceneObject;
class Transform;

// Meshes merged into one for the renderers that share a material: drawn once for all of them.
struct StaticBatch {
    MeshPtr mesh;  // in the root's space
    Ref<Transform> root;
    MaterialPtr material;
    std::vector<Ref<Renderer>> members;
};

class StaticBatchingUtility {
public:
    // Merges the meshes of `objects` that have a mesh filter with a readable mesh and a mesh renderer
    // with one material (others are left as they are) into one mesh per material, placed in `root`'s
    // space as the objects stand now. Each renderer is still culled and enabled on its own, but its
    // batch is drawn once per draw call for all its members in view, with the batch's mesh; moving a
    // member afterwards does not move what is drawn. The objects' own meshes are no longer needed
    // and may be freed. Returns the number of objects batched.
    static int Combine(const std::vector<SceneObject*>& objects, SceneObject& root);
};

}  // namespace engine
