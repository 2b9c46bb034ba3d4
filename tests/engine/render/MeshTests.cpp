/*
 * Checks mesh loading and ownership through the render fixture's asset store, and the glTF reader
 * directly on documents built in memory. The asset tests go from a name to a mesh and then look at
 * its arrays, its bounds and the error raised for bad input. TriangleDocument assembles one small
 * glTF text from fragments, so each case in the glTF test varies a few numbers and leaves the 36
 * bytes of data alone. Failures are matched on exception type and message text, so rewording an
 * error in the reader breaks these tests.
 */
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using render_tests::RenderFixture;

TEST_F(RenderFixture, ObjMeshesAreReadWithTheirFacesFannedIntoTriangles) {
    MeshPtr mesh = Assets().LoadMesh("Quad2");
    EXPECT_EQ(mesh->VertexCount(), 4);
    // A face with corners 0 1 2 3 becomes a fan around its first corner: 0 1 2, then 0 2 3. The
    // four vertices are shared by both triangles, which is why the count above stays 4.
    EXPECT_EQ(mesh->Triangles(), (std::vector<std::int32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh->Uv()[2], Vector2(1, 1));
    EXPECT_EQ(mesh->Normals()[0], Vector3(0, 0, -1));
    EXPECT_EQ(mesh->GetBounds().Size(), Vector3(1, 1, 0));
    try {
        Assets().LoadMesh("Broken");
        FAIL() << "expected an error";
    } catch (const FormatException& e) {
        // The message has to carry both the path within the content folder and the line number, so
        // that a broken asset can be found from the log alone.
        EXPECT_NE(std::string(e.what()).find("Meshes/Broken.obj: line 3"), std::string::npos) << e.what();
    }
    // A name that matches no asset raises a different type from a file that cannot be parsed, so
    // callers can tell the two apart.
    EXPECT_THROW(Assets().LoadMesh("NoSuchMesh"), KeyNotFoundException);
}

TEST_F(RenderFixture, UploadingAMeshWithoutKeepingItFreesItsData) {
    MeshPtr cube = Mesh::CreatePrimitive(PrimitiveType::Cube);
    // Six faces with four corners of their own give 24 vertices, and two triangles per face give 6
    // * 2 * 3 = 36 indices.
    EXPECT_EQ(cube->VertexCount(), 24);
    EXPECT_EQ(cube->Triangles().size(), 36u);
    cube->UploadMeshData(false);
    EXPECT_TRUE(cube->IsReadable());
    // True gives up the CPU copy for good: reading then yields empty arrays, and even setting an
    // empty vertex list throws, as the last line checks.
    cube->UploadMeshData(true);
    EXPECT_FALSE(cube->IsReadable());
    EXPECT_TRUE(cube->Vertices().empty());
    EXPECT_EQ(cube->VertexCount(), 24) << "counts and bounds stay";
    EXPECT_EQ(cube->GetBounds().Size(), Vector3(1, 1, 1));
    EXPECT_THROW(cube->SetVertices({}), InvalidOperationException);
}

TEST_F(RenderFixture, MeshFilterMakesItsOwnMeshOnFirstAccess) {
    SceneObject& object = SceneObject::Create("Rock");
    auto& filter = object.AddComponent<MeshFilter>();
    filter.SetSharedMesh(Assets().LoadMesh("Cube"));
    MeshPtr own = filter.GetMesh();
    // GetMesh hands out a private copy made from the shared mesh and keeps it, so the second call
    // returns the same pointer and edits to it do not reach the asset.
    EXPECT_NE(own, Assets().LoadMesh("Cube"));
    EXPECT_EQ(filter.GetMesh(), own);
    own->SetVertices({{0, 0, 0}, {4, 0, 0}});
    EXPECT_EQ(Assets().LoadMesh("Cube")->VertexCount(), 24);
    auto& renderer = object.AddComponent<MeshRenderer>();
    object.GetTransform().SetPosition({10, 0, 0});
    // The bounds follow the filter's own mesh, not the shared cube: vertices from x = 0 to 4
    // centre on 2, and the object's position adds 10.
    EXPECT_EQ(renderer.GetBounds().center, Vector3(12, 0, 0));
}

namespace {

// A triangle's positions (36 bytes) in a glTF document, with the view and accessor fields a case sets.
std::string TriangleDocument(const std::string& view, const std::string& accessor,
                             const std::string& extraAccessors = "", const std::string& indices = "") {
    // The fragments are pasted in as they are, so `indices` must end with a comma and
    // `extraAccessors` must begin with one, or the JSON does not parse.
    return R"({"asset":{"version":"2.0"},"meshes":[{"primitives":[{"attributes":{"POSITION":0},)" + indices +
           R"("mode":4}]}],"buffers":[{"byteLength":36,"uri":"data:application/octet-stream;base64,)"
           R"(AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}],"bufferViews":[{"buffer":0,)" +
           view + R"(}],"accessors":[{"bufferView":0,"componentType":5126,"type":"VEC3",)" + accessor + "}" +
           extraAccessors + "]}";
}

}  // namespace

// Counts, offsets and strides the buffer cannot hold are refused before anything is allocated for them:
// a count of four billion would otherwise ask for 48 GB.
TEST(GltfMeshTests, AnAccessorIsCheckedAgainstItsBufferBeforeItsElementsAreAllocated) {
    struct Case {
        const char* name;
        std::string document;
        const char* problem;  // null: it loads
    };
    // One VEC3 of floats takes 12 bytes, so three fill the 36-byte buffer exactly. Four need 48,
    // one at offset 30 ends at 42, and with a stride of 252 the second ends at 264.
    const Case cases[] = {
        {"the triangle", TriangleDocument(R"("byteLength":36)", R"("count":3)"), nullptr},
        {"a count of four billion", TriangleDocument(R"("byteLength":36)", R"("count":4000000000)"),
         "an accessor of 4000000000 elements reaches past its buffer"},
        {"one element too many", TriangleDocument(R"("byteLength":36)", R"("count":4)"),
         "an accessor of 4 elements reaches past its buffer"},
        {"an offset past the view", TriangleDocument(R"("byteLength":36)", R"("count":1,"byteOffset":30)"),
         "reaches past its buffer"},
        {"a view past the buffer", TriangleDocument(R"("byteLength":4000000000)", R"("count":3)"),
         "a buffer view reaches past its buffer"},
        {"a view offset past the buffer",
         TriangleDocument(R"("byteLength":12,"byteOffset":40)", R"("count":1)"),
         "a buffer view reaches past its buffer"},
        {"a huge stride", TriangleDocument(R"("byteLength":36,"byteStride":252)", R"("count":2)"),
         "an accessor of 2 elements reaches past its buffer"},
        {"indices of four billion",
         TriangleDocument(R"("byteLength":36)", R"("count":3)",
                          R"(,{"bufferView":0,"componentType":5125,"type":"SCALAR","count":4000000000})",
                          R"("indices":1,)"),
         "an accessor of 4000000000 elements reaches past its buffer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            MeshPtr mesh = Mesh::FromGltf("Triangle", c.document, "Meshes/Triangle.gltf");
            EXPECT_EQ(c.problem, nullptr) << "loaded";
            EXPECT_EQ(mesh->VertexCount(), 3);
        } catch (const FormatException& e) {
            // This must be an ASSERT: the next line passes the pointer to find, which may not be
            // given null.
            ASSERT_NE(c.problem, nullptr) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
            // rfind with position 0 can match only at the start, so this tests that the message
            // begins with the path.
            EXPECT_EQ(std::string(e.what()).rfind("Meshes/Triangle.gltf: ", 0), 0u) << e.what();
        }
    }
}

TEST_F(RenderFixture, AMeshThatCannotBeLoadedIsReplacedByItsStandIn) {
    MeshPtr mesh = Assets().LoadMeshOrStandIn("HugeCount");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Name(), "HugeCount");
    EXPECT_EQ(mesh->VertexCount(), 24) << "a cube stands in";
}
