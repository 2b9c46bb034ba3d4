#pragma once

#include <string_view>

#include "app/tools/MeshMaker/BuiltMesh.h"
#include "app/tools/MeshMaker/MeshRecipe.h"

namespace app {

// Turns a recipe into flat-shaded triangles, one sub-mesh per material of the recipe.
class MeshBuilder {
public:
    // Throws engine::FormatException naming `recipeName` and the part for a part whose material the
    // recipe does not list, a size or count a shape cannot take, or a material no part uses.
    static BuiltMesh Build(const MeshRecipe& recipe, std::string_view recipeName);
};

}  // namespace app
