#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// The content's low-poly meshes from their recipes: every "<Name>.json" recipe of a folder (MeshRecipe.h)
// becomes "<Name>.gltf" in the mesh folder. The meshes are kept with the content, so that everything that
// reads the content folder finds them; Check tells whether they are still what their recipes make.
class MeshMaker {
public:
    // The text of the mesh that the recipe file makes. Throws engine::Exception naming the file for a
    // recipe that cannot be read or built.
    static std::string Make(const std::filesystem::path& recipe);
    // Writes every recipe's mesh into `meshes`; returns the names written, in name order.
    static std::vector<std::string> MakeAll(const std::filesystem::path& recipes,
                                            const std::filesystem::path& meshes);
    // The names of the recipes whose mesh in `meshes` is missing or differs from what they make.
    static std::vector<std::string> Stale(const std::filesystem::path& recipes,
                                          const std::filesystem::path& meshes);
};

}  // namespace app
