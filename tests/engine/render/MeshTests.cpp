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
    EXPECT_EQ(mesh->Triangles(), (std::vector<std::int32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh->Uv()[2], Vector2(1, 1));
    EXPECT_EQ(mesh->Normals()[0], Vector3(0, 0, -1));
    EXPECT_EQ(mesh->GetBounds().Size(), Vector3(1, 1, 0));
    try {
        Assets().LoadMesh("Broken");
        FAIL() << "expected an error";
    } catch (const FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("Meshes/Broken.obj: line 3"), std::string::npos) << e.what();
    }
    EXPECT_THROW(Assets().LoadMesh("NoSuchMesh"), KeyNotFoundException);
}

TEST_F(RenderFixture, UploadingAMeshWithoutKeepingItFreesItsData) {
    MeshPtr cube = Mesh::CreatePrimitive(PrimitiveType::Cube);
    EXPECT_EQ(cube->VertexCount(), 24);
    EXPECT_EQ(cube->Triangles().size(), 36u);
    cube->UploadMeshData(false);
    EXPECT_TRUE(cube->IsReadable());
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
    EXPECT_NE(own, Assets().LoadMesh("Cube"));
    EXPECT_EQ(filter.GetMesh(), own);
    own->SetVertices({{0, 0, 0}, {4, 0, 0}});
    EXPECT_EQ(Assets().LoadMesh("Cube")->VertexCount(), 24);
    auto& renderer = object.AddComponent<MeshRenderer>();
    object.GetTransform().SetPosition({10, 0, 0});
    EXPECT_EQ(renderer.GetBounds().center, Vector3(12, 0, 0));
}
