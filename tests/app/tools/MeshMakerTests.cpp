/*
 * Turns JSON recipes into meshes and checks their geometry, their error messages and the upkeep of
 * a folder of made meshes. The geometry tests do not look at the builder's arrays: ReadBack writes
 * the built mesh as glTF and loads it with the engine, so a winding or axis lost on either side
 * shows up as a face looking inwards. The error test uses BuildError, which turns a refusal into
 * text. The last test works on real folders and follows one mesh from missing to made to out of
 * date.
 */
#include "app/tools/MeshMaker/MeshMaker.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/tools/MeshMaker/GltfWriter.h"
#include "app/tools/MeshMaker/MeshBuilder.h"
#include "engine/core/Exceptions.h"
#include "engine/render/Mesh.h"
#include "engine/serialization/JsonReader.h"
#include "engine/serialization/JsonValue.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Vector3;

app::MeshRecipe Recipe(std::string_view json) {
    const engine::JsonDocument document = engine::JsonDocument::Parse(json, "test");
    app::MeshRecipe recipe;
    engine::JsonReader().Read(document.Root(), recipe);
    return recipe;
}

// Only FormatException becomes text; another exception type escapes and fails the test. The recipe
// is parsed inside the try as well, so malformed JSON reported by that type would show as a wrong
// message. A build that succeeds gives "built", which contains none of the expected messages.
std::string BuildError(std::string_view json) {
    try {
        app::MeshBuilder::Build(Recipe(json), "Test.json");
    } catch (const engine::FormatException& e) {
        return e.what();
    }
    return "built";
}

// The faces of one sub-mesh as the engine reads the written document back.
struct ReadTriangle {
    Vector3 a, b, c;
    // Not normalised: its length is twice the triangle's area and its direction follows the
    // winding. With a (0,0,0), b (1,0,0) and c (0,1,0) it is (0,0,1); swapping b and c turns it to
    // (0,0,-1).
    Vector3 Normal() const { return glm::cross(b - a, c - a); }
    Vector3 Centre() const { return (a + b + c) / 3.0f; }
};
std::vector<ReadTriangle> ReadBack(const app::BuiltMesh& built, int subMesh = 0) {
    const auto mesh = engine::Mesh::FromGltf("Test", app::GltfWriter::Write(built, "Test"), "Test.gltf");
    const engine::SubMeshDescriptor& range = mesh->GetSubMesh(subMesh);
    std::vector<ReadTriangle> triangles;
    const auto& v = mesh->Vertices();
    const auto& t = mesh->Triangles();
    // The range counts indices, not triangles: a start of 36 and a count of 36 covers indices 36
    // to 71, which is 12 triangles.
    for (int i = range.indexStart; i < range.indexStart + range.indexCount; i += 3) {
        // Two lookups: i picks an index out of t, and that index picks the position out of v.
        triangles.push_back({v[static_cast<std::size_t>(t[static_cast<std::size_t>(i)])],
                             v[static_cast<std::size_t>(t[static_cast<std::size_t>(i + 1)])],
                             v[static_cast<std::size_t>(t[static_cast<std::size_t>(i + 2)])]});
    }
    return triangles;
}

TEST(MeshMakerTests, EveryShapeIsAClosedSolidWhoseFacesLookOutAfterTheEnginesReadBack) {
    // The cylinders with a radius of 0 at the top or the bottom are cones, where one ring shrinks
    // to a point and a careless build would leave faces without area; those fail the check for a
    // dot product above 0.
    const char* shapes[] = {
        R"({"shape": "Box", "size": {"x": 1, "y": 2, "z": 3}})",
        R"({"shape": "Wedge", "size": {"x": 1, "y": 1, "z": 2}})",
        R"({"shape": "Octahedron", "size": {"x": 1, "y": 2, "z": 1}})",
        R"({"shape": "Cylinder", "radius": 0.5, "height": 2, "segments": 6})",
        R"({"shape": "Cylinder", "radius": 0.5, "topRadius": 0, "height": 1, "segments": 5})",
        R"({"shape": "Cylinder", "radius": 0, "topRadius": 0.4, "height": 1, "segments": 5})",
        R"({"shape": "Sphere", "radius": 1, "segments": 7, "rings": 4})",
        R"({"shape": "Sphere", "radius": 1, "segments": 6, "rings": 2, "hemisphere": true})",
        R"({"shape": "Torus", "radius": 1, "tube": 0.25, "segments": 8, "sides": 4})",
    };
    for (const char* shape : shapes) {
        const std::string json = std::string(R"({"materials": [""], "parts": [)") + shape + "]}";
        const auto triangles = ReadBack(app::MeshBuilder::Build(Recipe(json), "Test.json"));
        ASSERT_FALSE(triangles.empty()) << shape;
        // A closed surface's area vectors add up to nothing; each face of these looks away from a point
        // inside (the centre, or for a ring the nearest point of its core circle).
        Vector3 sum(0.0f);
        for (const ReadTriangle& t : triangles) {
            sum += t.Normal();
            Vector3 inside(0.0f);
            // The torus has radius 1 round the y axis, so flattening a face's centre to y 0 and
            // normalising it lands on the core circle: (1.2, 0.1, 0) gives (1, 0, 0). With another
            // radius in the recipe, this point would have to be scaled to it.
            if (std::string_view(shape).find("Torus") != std::string_view::npos)
                inside = glm::normalize(Vector3(t.Centre().x, 0, t.Centre().z));
            // The point is lifted off the origin because a flat base running through the origin
            // would give a dot product of 0, and the check wants more than that.
            if (std::string_view(shape).find("hemisphere") != std::string_view::npos)
                inside = Vector3(0, 0.25f, 0);
            // The wedge's slope runs through its centre.
            if (std::string_view(shape).find("Wedge") != std::string_view::npos)
                inside = Vector3(0, -0.5f / 3, -1.0f / 3);
            // For the wedge, the point is the mean of its profile's corners: y (-0.5 - 0.5 + 0.5)
            // / 3 and z (-1 + 1 - 1) / 3. This check finds a single face turned the wrong way,
            // while the sum below finds a hole.
            EXPECT_GT(glm::dot(t.Normal(), t.Centre() - inside), 0) << shape;
        }
        // The small allowance is for float rounding over the many faces of the round shapes.
        EXPECT_LT(glm::length(sum), 1e-4f) << shape;
    }
}

TEST(MeshMakerTests, PartsArePlacedMirroredAndRepeatedIntoTheirOwnSubMeshes) {
    const app::BuiltMesh built = app::MeshBuilder::Build(Recipe(R"({
        "materials": ["Legs", "Seat"],
        "parts": [
          {"shape": "Box", "material": "Seat", "size": {"x": 1, "y": 0.2, "z": 1}, "position": {"y": 1}},
          {"shape": "Box", "material": "Legs", "size": {"x": 0.1, "y": 1, "z": 0.1},
           "position": {"x": 2, "y": 0.5, "z": 0}, "mirrorX": true},
          {"shape": "Box", "material": "Legs", "size": {"x": 0.1, "y": 0.1, "z": 0.1},
           "position": {"x": 0, "y": 3, "z": 1}, "repeat": 4, "repeatAngle": 90, "scale": {"x": -1, "y": 1, "z": 1}}
        ]})"),
                                                         "Chair.json");
    ASSERT_EQ(built.subMeshes.size(), 2u);
    // Sub-meshes follow the order of the materials list, not that of the parts: the seat's part
    // comes first, yet Legs is sub-mesh 0.
    EXPECT_EQ(built.subMeshes[0].name, "Legs");
    const auto legs = ReadBack(built, 0);
    const auto seat = ReadBack(built, 1);
    EXPECT_EQ(seat.size(), 12u);
    // A box has 12 triangles. The mirrored leg makes 2 boxes, at x 2 and x -2, and the repeated
    // one makes 4, a quarter turn apart round the y axis, so Legs holds 72.
    ASSERT_EQ(legs.size(), 12u * 2 + 12u * 4);
    // Each box's faces look away from that box's own centre, the mirrored and repeated copies (one of
    // them scaled inside out and turned back) included.
    const Vector3 centres[] = {{2, 0.5f, 0}, {-2, 0.5f, 0}, {0, 3, 1}, {1, 3, 0}, {0, 3, -1}, {-1, 3, 0}};
    for (const ReadTriangle& t : legs) {
        const Vector3* nearest = &centres[0];
        // The boxes stand more than 1.4 apart and reach little more than 0.5 from their centres,
        // so the nearest centre is the triangle's own box.
        for (const Vector3& c : centres) {
            if (glm::length(t.Centre() - c) < glm::length(t.Centre() - *nearest)) nearest = &c;
        }
        // The farthest triangles are on the ends of the 1 high legs, about 0.5 from the centre; a
        // copy put in the wrong place goes beyond 0.6.
        EXPECT_LT(glm::length(t.Centre() - *nearest), 0.6f);
        EXPECT_GT(glm::dot(t.Normal(), t.Centre() - *nearest), 0);
    }
}

TEST(MeshMakerTests, ABadRecipeFailsNamingItsFileAndPart) {
    // Each pair is a recipe and a piece of its message, so some leave out the file name. Parts are
    // counted from 0: in the third case the first box is good and the flat second one is part 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"materials": ["A"], "parts": [{"shape": "Box", "material": "B"}]})",
         "Test.json: part 0: the material 'B' is not among the recipe's materials"},
        {R"({"materials": ["A", "B"], "parts": [{"shape": "Box", "material": "A"}]})",
         "Test.json: no part uses the material 'B'"},
        {R"({"materials": ["A"], "parts": [{"shape": "Box", "material": "A"}, {"shape": "Box", "material": "A", "size": {"x": 0, "y": 1, "z": 1}}]})",
         "Test.json: part 1: the size's x must be above 0"},
        {R"({"materials": ["A"], "parts": [{"shape": "Cylinder", "material": "A", "segments": 2}]})",
         "part 0: the segments must be at least 3"},
        {R"({"materials": ["A"], "parts": [{"shape": "Torus", "material": "A", "tube": 0}]})",
         "part 0: the tube must be above 0"},
        {R"({"materials": ["A"], "parts": [{"shape": "Box", "material": "A", "repeat": 0}]})",
         "part 0: the repeat must be at least 1"},
        {R"({"materials": [], "parts": []})", "Test.json: no materials"},
    };
    // The build on the right runs only when the check fails, to print the message that came
    // instead.
    for (const auto& [json, message] : cases)
        EXPECT_NE(BuildError(json).find(message), std::string::npos) << BuildError(json);
}

TEST(MeshMakerTests, AMeshFolderIsStaleUntilItHoldsWhatEveryRecipeMakes) {
    testing_support::TempFolder folder;
    const auto recipes = folder.Path() / "Recipes";
    // This folder is not created here: the first Stale call has to treat a missing meshes folder
    // as one that holds nothing.
    const auto meshes = folder.Path() / "Meshes";
    std::filesystem::create_directories(recipes);
    auto write = [](const std::filesystem::path& file, std::string_view text) {
        // The stream is a temporary, so the file is closed at the end of the statement and
        // complete before Stale or MakeAll reads it.
        std::ofstream(file) << text;
    };
    write(recipes / "Crate.json",
          R"({"materials": ["Wood"], "parts": [{"shape": "Box", "material": "Wood"}]})");
    write(recipes / "Gem.json",
          R"({"materials": ["Glass"], "parts": [{"shape": "Octahedron", "material": "Glass"}]})");
    // The names come without extension and in a fixed order, which the exact comparison relies on.
    EXPECT_EQ(app::MeshMaker::Stale(recipes, meshes), (std::vector<std::string>{"Crate", "Gem"}));
    EXPECT_EQ(app::MeshMaker::MakeAll(recipes, meshes), (std::vector<std::string>{"Crate", "Gem"}));
    EXPECT_TRUE(app::MeshMaker::Stale(recipes, meshes).empty());
    // Only the size is new. Crate must stay out of the next answer, so staleness is judged for
    // each recipe, not for the folder as a whole.
    write(
        recipes / "Gem.json",
        R"({"materials": ["Glass"], "parts": [{"shape": "Octahedron", "material": "Glass", "size": {"x": 2, "y": 2, "z": 2}}]})");
    EXPECT_EQ(app::MeshMaker::Stale(recipes, meshes), (std::vector<std::string>{"Gem"}));
    // A missing recipes folder is an error, unlike a missing meshes folder, as an empty answer
    // would read as everything being up to date.
    EXPECT_THROW(app::MeshMaker::Stale(folder.Path() / "Nowhere", meshes), engine::IOException);
}

}  // namespace
