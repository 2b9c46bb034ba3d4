#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialization/JsonValue.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// What a drawn object of the content names: its mesh and the materials of its renderer.
struct DrawnPart {
    std::string where;
    std::string mesh;
    std::vector<std::string> materials;
};

std::string ReadContentText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The objects of a template or scene document (an object with "components" and "children", a scene's
// "objects") that hold a mesh filter or a renderer with materials.
void CollectDrawnParts(const engine::JsonValue& object, const std::string& where,
                       std::vector<DrawnPart>& out) {
    if (!object.IsObject()) return;
    DrawnPart part{where, {}, {}};
    if (auto components = object.Find("components")) {
        for (const engine::JsonValue& component : components->Elements()) {
            const auto fields = component.Find("fields");
            if (!fields || !fields->IsObject()) continue;
            if (auto mesh = fields->Find("mesh"); mesh && mesh->IsString())
                part.mesh = std::string(mesh->AsString());
            if (auto materials = fields->Find("materials"); materials && materials->IsArray()) {
                for (const engine::JsonValue& material : materials->Elements())
                    part.materials.emplace_back(material.AsString());
            }
        }
    }
    if (!part.mesh.empty() || !part.materials.empty()) out.push_back(part);
    for (const char* list : {"children", "objects"}) {
        if (auto children = object.Find(list)) {
            for (const engine::JsonValue& child : children->Elements()) {
                const auto name = child.Find("name");
                CollectDrawnParts(
                    child, where + "/" + (name && name->IsString() ? std::string(name->AsString()) : "?"),
                    out);
            }
        }
    }
}

std::vector<DrawnPart> ShippedDrawnParts() {
    const fs::path content = testing_support::SourceRoot() / "content";
    std::vector<DrawnPart> parts;
    for (const char* folder : {"Templates", "Scenes"}) {
        for (const auto& entry : fs::recursive_directory_iterator(content / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const std::string name = fs::relative(entry.path(), content).string();
            const engine::JsonDocument document =
                engine::JsonDocument::Parse(ReadContentText(entry.path()), name);
            CollectDrawnParts(document.Root(), name, parts);
        }
    }
    return parts;
}

}  // namespace

// Every mesh and material that a template or scene of the content names loads from the content (a
// material with its shader and textures), and a renderer beside a mesh names one material for each of
// the mesh's sub-meshes: nothing is drawn as a stand-in cube or with a sub-mesh left bare.
TEST(ContentReferencesTests, EveryMeshAndMaterialTheContentNamesLoadsAndEachSubMeshHasItsMaterial) {
    engine::EngineOptions options;
    options.contentFolder = testing_support::SourceRoot() / "content";
    testing_support::HeadlessWorld world(options);
    engine::RenderAssets& assets = world.Engine().Render().Assets();
    const std::vector<DrawnPart> parts = ShippedDrawnParts();
    ASSERT_GT(parts.size(), 50u) << "the content's drawn objects were not found";
    int meshes = 0;
    for (const DrawnPart& part : parts) {
        for (const std::string& material : part.materials) {
            try {
                EXPECT_NE(assets.TryLoadMaterial(material), nullptr)
                    << part.where << " names the material " << material << ", which the content lacks";
            } catch (const engine::Exception& e) {
                ADD_FAILURE() << part.where << " names the material " << material << ": " << e.what();
            }
        }
        if (part.mesh.empty()) continue;
        engine::MeshPtr mesh;
        try {
            mesh = assets.LoadMesh(part.mesh);
        } catch (const engine::Exception& e) {
            ADD_FAILURE() << part.where << " names the mesh " << part.mesh << ": " << e.what();
            continue;
        }
        ++meshes;
        if (!part.materials.empty()) {
            EXPECT_EQ(static_cast<int>(part.materials.size()), mesh->SubMeshCount())
                << part.where << ": the renderer's materials and the sub-meshes of " << part.mesh;
        }
    }
    EXPECT_GT(meshes, 50);
}
