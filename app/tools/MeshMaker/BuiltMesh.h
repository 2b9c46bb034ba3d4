#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace app {

// Flat-shaded triangles of one material: three vertices of their own per triangle, each with its face's
// normal. Space and winding are the game's: left-handed, front faces clockwise as seen from the front.
struct BuiltSubMesh {
    std::string name;
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> uvs;
    std::vector<std::uint32_t> indices;
};

struct BuiltMesh {
    std::vector<BuiltSubMesh> subMeshes;
};

}  // namespace app
