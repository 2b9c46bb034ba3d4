/*
 * Runs recipe files through reading, parsing, building and writing, and keeps a folder of the
 * results. Make does this for one recipe and returns text without touching the disk; MakeAll
 * stores that text, and Stale compares it byte for byte with what is stored. The comparison works
 * because files are read and written in binary mode, so line ends stay as they are.
 */
#include "app/tools/MeshMaker/MeshMaker.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/tools/MeshMaker/GltfWriter.h"
#include "app/tools/MeshMaker/MeshBuilder.h"
#include "app/tools/MeshMaker/MeshRecipe.h"
#include "engine/core/Exceptions.h"
#include "engine/serialization/JsonReader.h"
#include "engine/serialization/JsonValue.h"

namespace app {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw engine::IOException("Cannot read " + file.string());
    std::ostringstream text;
    // An empty file sets the fail bit of `text`, but str() still returns the empty string.
    text << in.rdbuf();
    return text.str();
}

std::vector<std::filesystem::path> Recipes(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder))
        throw engine::IOException("No recipe folder " + folder.string());
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes the output and the returned names
    // repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::string MeshMaker::Make(const std::filesystem::path& recipe) {
    const std::string name = recipe.stem().string();
    const std::string text = ReadFile(recipe);
    const engine::JsonDocument document = engine::JsonDocument::Parse(text, recipe.filename().string());
    MeshRecipe form;
    engine::JsonReader().Read(document.Root(), form);
    return GltfWriter::Write(MeshBuilder::Build(form, recipe.filename().string()), name);
}

std::vector<std::string> MeshMaker::MakeAll(const std::filesystem::path& recipes,
                                            const std::filesystem::path& meshes) {
    std::vector<std::string> names;
    std::filesystem::create_directories(meshes);
    for (const std::filesystem::path& recipe : Recipes(recipes)) {
        // The mesh is made before its target is opened, since opening truncates: a recipe that
        // throws leaves its old mesh intact, though meshes written earlier in the loop stay
        // replaced.
        const std::string text = Make(recipe);
        const std::filesystem::path target = meshes / (recipe.stem().string() + ".gltf");
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out << text;
        // A failed open shows up here as well.
        if (!out) throw engine::IOException("Cannot write " + target.string());
        names.push_back(recipe.stem().string());
    }
    return names;
}

std::vector<std::string> MeshMaker::Stale(const std::filesystem::path& recipes,
                                          const std::filesystem::path& meshes) {
    std::vector<std::string> stale;
    for (const std::filesystem::path& recipe : Recipes(recipes)) {
        const std::filesystem::path mesh = meshes / (recipe.stem().string() + ".gltf");
        // The existence test comes first because ReadFile throws for a missing file. It also means
        // that a recipe without a mesh is listed without being built.
        if (!std::filesystem::exists(mesh) || ReadFile(mesh) != Make(recipe))
            stale.push_back(recipe.stem().string());
    }
    return stale;
}

}  // namespace app
