#pragma once

#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/Core/App/Definitions/DataAssetById.h"

namespace game {

// The baked crowd animation of an enemy kind: the mesh and the material that plays it. Content only;
// the animator reads its per-state materials from its own fields.
class InstancedAnimData final : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "Units.Enemies.InstancedAnimData";

    engine::MeshPtr mesh;
    engine::MaterialPtr material;

    template <class V>
    void Visit(V& v) {
        v("mesh", mesh);
        v("material", material);
    }
};

}  // namespace game
