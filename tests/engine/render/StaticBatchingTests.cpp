/*
 * Combines several cubes under one root into static batches and checks the merged meshes, then the
 * draws they lead to. Combine groups renderers by material and gives each group one mesh in the
 * root's space, which its members share. A frame is then rendered to show that a batch is drawn
 * once, whatever its number of members.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatching.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using render_tests::RenderFixture;

namespace batching_tests {

SceneObject& MakeBlock(SceneObject& root, const std::string& name, const Vector3& position,
                       MaterialPtr material) {
    SceneObject& object = SceneObject::Create(name, &root.GetTransform());
    // The position is local to the root. With the root at x = 100, a block at -100 stands at the
    // world's origin, in front of the camera.
    object.GetTransform().SetLocalPosition(position);
    object.AddComponent<MeshFilter>().SetSharedMesh(RenderAssets::Current().LoadMesh("Cube"));
    object.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
    return object;
}

}  // namespace batching_tests

TEST_F(RenderFixture, StaticBatchMergesMeshesPerMaterialAndDrawsOncePerBatch) {
    MakeCamera({0, 0, -20});
    SceneObject& root = SceneObject::Create("Scenery");
    root.GetTransform().SetPosition({100, 0, 0});
    const MaterialPtr stone = Assets().LoadMaterial("Default-Material");
    const MaterialPtr glass = Assets().LoadMaterial("Glass");
    std::vector<SceneObject*> objects{&batching_tests::MakeBlock(root, "A", {-100, 0, 0}, stone),
                                      &batching_tests::MakeBlock(root, "B", {-98, 0, 0}, stone),
                                      &batching_tests::MakeBlock(root, "C", {-102, 0, 0}, glass)};
    SceneObject& empty = SceneObject::Create("NoMesh", &root.GetTransform());
    // A renderer with no mesh filter has nothing to merge, so Combine must pass over it: four
    // objects go in and 3 is returned.
    empty.AddComponent<MeshRenderer>().SetSharedMaterial(stone);
    objects.push_back(&empty);

    EXPECT_EQ(StaticBatchingUtility::Combine(objects, root), 3);
    auto* a = objects[0]->GetComponent<MeshRenderer>();
    auto* b = objects[1]->GetComponent<MeshRenderer>();
    ASSERT_TRUE(a->IsPartOfStaticBatch());
    EXPECT_EQ(a->GetStaticBatch(), b->GetStaticBatch());
    EXPECT_NE(a->GetStaticBatch(), objects[2]->GetComponent<MeshRenderer>()->GetStaticBatch());
    EXPECT_FALSE(empty.GetComponent<MeshRenderer>()->IsPartOfStaticBatch());
    const MeshPtr merged = a->GetStaticBatch()->mesh;
    // Two cubes of 24 vertices and 36 indices each are merged; the glass cube has a batch of its
    // own.
    EXPECT_EQ(merged->VertexCount(), 48);
    EXPECT_EQ(merged->Triangles().size(), 72u);
    // In the root's space: A at -100 and B at -98 from the root.
    EXPECT_EQ(merged->GetBounds().Min(), Vector3(-100.5f, -0.5f, -0.5f));
    // The far edge belongs to B: -98 + 0.5 = -97.5.
    EXPECT_EQ(merged->GetBounds().Max(), Vector3(-97.5f, 0.5f, 0.5f));

    // Freeing the objects' own mesh copies leaves the batches whole.
    Assets().LoadMesh("Cube")->UploadMeshData(true);
    world.Frames(1);
    std::vector<std::string> batched;
    for (const auto& draw : Backend().Draws()) {
        if (draw.batchMesh)
            batched.push_back(draw.renderer->Name() + " " + std::to_string(draw.batchMesh->VertexCount()));
    }
    // The batch of two appears once, under the name of its first member and with all 48 vertices.
    // B has no entry of its own.
    EXPECT_EQ(batched, (std::vector<std::string>{"A 48", "C 24"}));
    b->SetEnabled(false);
    a->SetEnabled(false);
    world.Frames(1);
    // With A and B disabled, the one draw left is the glass batch.
    EXPECT_EQ(Backend().Draws().size(), 1u) << "a batch with no member in view is not drawn";
}
