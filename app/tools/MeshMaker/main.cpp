#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "app/tools/MeshMaker/MeshMaker.h"

// mesh_maker RECIPES MESHES [--check]: makes the mesh of every recipe of RECIPES into MESHES, or with
// --check writes nothing and fails naming each mesh that is missing or differs from its recipe's.
int main(int argc, char** argv) {
    const bool check = argc == 4 && std::string_view(argv[3]) == "--check";
    if (argc != 3 && !check) {
        std::fputs(
            "usage: mesh_maker RECIPES MESHES [--check]\n"
            "  makes the glTF mesh of every recipe (.json) of RECIPES into MESHES; --check only\n"
            "  compares and names the meshes that are missing or out of date\n",
            stderr);
        return 2;
    }
    try {
        if (!check) {
            for (const std::string& name : app::MeshMaker::MakeAll(argv[1], argv[2]))
                std::printf("mesh_maker: %s.gltf\n", name.c_str());
            return 0;
        }
        const auto stale = app::MeshMaker::Stale(argv[1], argv[2]);
        for (const std::string& name : stale)
            std::fprintf(stderr, "mesh_maker: %s.gltf is not what its recipe makes (run mesh_maker %s %s)\n",
                         name.c_str(), argv[1], argv[2]);
        return stale.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mesh_maker: %s\n", e.what());
        return 1;
    }
}
