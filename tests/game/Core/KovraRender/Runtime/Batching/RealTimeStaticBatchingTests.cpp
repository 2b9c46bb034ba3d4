/*
 * Runs the static batching component on small scene trees and checks what it logs, which renderers
 * join a batch, and when mesh data stops being readable. A test builds an inactive root, hangs
 * mesh objects under it, adds the component, then activates the root and steps frames by hand. The
 * first frame makes the batches and the next one uploads the meshes and drops their readable
 * copies, so checks sit between or after those two steps. The last test goes through the whole
 * pipeline and reads the recorded draw lines instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/IRenderBackend.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatching.h"
#include "game/Core/KovraRender/Runtime/Batching/RealTimeStaticBatching.h"
#include "tests/game/Core/KovraRender/Support/PipelineFixture.h"
#include "tests/game/Utils/Support/LogCapture.h"

using namespace game;
using game::test::LogCapture;
using game::test::PipelineFixture;

namespace {

// A readable mesh of `vertices` vertices (a strip of triangles).
engine::MeshPtr MeshOf(const std::string& name, int vertices) {
    // Vertices zigzag between x = 0 and x = 1 and rise by one in y after every pair: 0 is (0,0), 1
    // is (1,0), 2 is (0,1). Every run of three neighbours forms a triangle, so 400 vertices give
    // 398 triangles, and fewer than 3 vertices give none.
    auto mesh = std::make_shared<engine::Mesh>(name);
    std::vector<engine::Vector3> positions;
    std::vector<std::int32_t> triangles;
    for (int i = 0; i < vertices; ++i)
        positions.emplace_back(static_cast<float>(i % 2), static_cast<float>(i / 2), 0);
    for (int i = 0; i + 2 < vertices; ++i) triangles.insert(triangles.end(), {i, i + 1, i + 2});
    mesh->SetVertices(std::move(positions));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// A backend whose upload of one mesh fails.
class FailingUploadBackend : public engine::IRenderBackend {
public:
    explicit FailingUploadBackend(std::string failing) : _failing(std::move(failing)) {}
    void BeginFrame(engine::Vector2Int) override {}
    void Execute(const engine::RenderCommand&) override {}
    void EndFrame() override {}
    int MaxSamples() const override { return 1; }
    // Throws for the one named mesh and accepts the others, so a single upload can fail in the
    // middle of a run. The exception text matters, because the expected error message ends with
    // it.
    void UploadMesh(const engine::Mesh& mesh) override {
        if (mesh.Name() == _failing) throw std::runtime_error("out of video memory");
    }

private:
    std::string _failing;
};

class RealTimeStaticBatchingTests : public PipelineFixture {
protected:
    RealTimeStaticBatchingTests() { material = Material("Stone", "Test/Lit"); }

    // The root stays inactive until a test has added the children and the batching component.
    // Activating it earlier would let the component start on an incomplete tree, before its skip
    // flag is set.
    engine::SceneObject& Root() {
        root = &engine::SceneObject::Create("Scenery");
        root->SetActive(false);
        return *root;
    }
    // Passing false for renderer leaves a filter without anything to draw it, and a null mesh
    // leaves an empty filter; both are cases that batching has to leave out.
    engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name, engine::MeshPtr mesh,
                               bool renderer = true) {
        engine::SceneObject& object = engine::SceneObject::Create(name, &parent.GetTransform());
        object.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
        if (renderer) object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
        return object;
    }
    // Needs Root to have run first, since the component goes on the object that root points to.
    // The flag is written while that object is still inactive.
    RealTimeStaticBatching& Batching(bool skip) {
        auto& batching = root->AddComponent<RealTimeStaticBatching>();
        batching.skipMeshesWhichCanBeBatchedByDynamicBatching = skip;
        return batching;
    }
    static bool Batched(engine::SceneObject& object) {
        auto* renderer = object.GetComponent<engine::MeshRenderer>();
        return renderer && renderer->IsPartOfStaticBatch();
    }
    // Names follow the order stored in the batch, so a comparison also checks the order of
    // collection. The object must have a renderer that is already in a batch, because neither
    // pointer is tested here.
    static std::vector<std::string> Members(engine::SceneObject& object) {
        std::vector<std::string> names;
        for (const auto& member : object.GetComponent<engine::MeshRenderer>()->GetStaticBatch()->members)
            names.push_back(member.Get()->GetObject().Name());
        return names;
    }
    // Keeps only the component's own summary lines, so unrelated messages in the capture do not
    // disturb an exact comparison.
    std::vector<std::string> Infos(const LogCapture& log) const {
        std::vector<std::string> found;
        for (const auto& entry : log.Entries())
            if (entry.message.starts_with("RealStatic")) found.push_back(entry.message);
        return found;
    }

    engine::MaterialPtr material;
    // Not owned: it points at the latest object made by Root, and is null until then.
    engine::SceneObject* root = nullptr;
};

}  // namespace

TEST_F(RealTimeStaticBatchingTests, SmallMeshesAreLeftToDynamicBatchingWhenSkippingIsOn) {
    struct Case {
        bool skip;
        std::string logged;
        bool smallBatched;
    };
    // With skipping on, the mesh of 120 vertices is left out and the one of 4000 is batched alone,
    // so the log says 1 object. With skipping off both are taken, and it says 2.
    for (const Case& c : {Case{true, "RealStatic batching now batch 1 objects", false},
                          Case{false, "RealStatic batching now batch 2 objects", true}}) {
        LogCapture log;
        engine::SceneObject& scenery = Root();
        engine::SceneObject& small = Child(scenery, "Small", MeshOf("Small", 120));
        engine::SceneObject& large = Child(scenery, "Large", MeshOf("Large", 4000));
        Batching(c.skip);
        scenery.SetActive(true);
        world.Frames(1);
        EXPECT_EQ(Infos(log), std::vector<std::string>{c.logged}) << c.skip;
        EXPECT_TRUE(Batched(large)) << c.skip;
        EXPECT_EQ(Batched(small), c.smallBatched) << c.skip;
        // The batch refers to the transform of the object that carries the component, not to the
        // batched object's own.
        EXPECT_EQ(large.GetComponent<engine::MeshRenderer>()->GetStaticBatch()->root.Get(),
                  &scenery.GetTransform());
        // The batches are made in the first frame; the copies are freed in the next, kept or not.
        EXPECT_TRUE(small.GetComponent<engine::MeshFilter>()->SharedMesh()->IsReadable()) << c.skip;
        EXPECT_TRUE(large.GetComponent<engine::MeshFilter>()->SharedMesh()->IsReadable()) << c.skip;
        world.Frames(1);
        EXPECT_FALSE(small.GetComponent<engine::MeshFilter>()->SharedMesh()->IsReadable()) << c.skip;
        EXPECT_FALSE(large.GetComponent<engine::MeshFilter>()->SharedMesh()->IsReadable()) << c.skip;
        // Destroy takes effect later, so one more frame is run to clear the first case's tree
        // before the loop builds a second one.
        engine::Destroy(scenery);
        world.Frames(1);
    }
}

TEST_F(RealTimeStaticBatchingTests, OnlyReadableMeshesOfPlainRenderersAreKeptInDepthFirstOrder) {
    LogCapture log;
    engine::SceneObject& scenery = Root();
    // The root's own mesh comes first, then each child before its children.
    engine::SceneObject& rootMesh = scenery;
    // The component's own object also takes part, and its mesh is merged along with those of its
    // descendants.
    rootMesh.AddComponent<engine::MeshFilter>().SetSharedMesh(MeshOf("RootMesh", 400));
    rootMesh.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    engine::SceneObject& a = Child(scenery, "A", MeshOf("A", 400));
    Child(a, "A1", MeshOf("A1", 400));
    engine::SceneObject& bare = Child(scenery, "NoRenderer", MeshOf("Bare", 400), false);
    engine::SceneObject& skinned = engine::SceneObject::Create("Skinned", &scenery.GetTransform());
    skinned.AddComponent<engine::MeshFilter>().SetSharedMesh(MeshOf("Skin", 400));
    skinned.AddComponent<engine::SkinnedMeshRenderer>();
    engine::MeshPtr gone = MeshOf("Unreadable", 400);
    // Uploading with true drops the readable copy up front, so this mesh can no longer be merged
    // when the component looks at it.
    gone->UploadMeshData(true);
    Child(scenery, "Unreadable", gone);
    Child(scenery, "NoMesh", nullptr);
    Child(scenery, "B", MeshOf("B", 400));
    Batching(true);
    scenery.SetActive(true);
    world.Frames(1);
    // Eight objects are offered and four are left out: one has no renderer, one has a skinned
    // renderer, one has an unreadable mesh and one has no mesh. Scenery, A, A1 and B remain.
    EXPECT_EQ(Infos(log), std::vector<std::string>{"RealStatic batching now batch 4 objects"});
    // A1 comes before B although it is deeper, which tells depth-first order from going level by
    // level.
    EXPECT_EQ(Members(a), (std::vector<std::string>{"Scenery", "A", "A1", "B"}));
    world.Frames(1);
    // Those left out are freed too.
    EXPECT_FALSE(bare.GetComponent<engine::MeshFilter>()->SharedMesh()->IsReadable());
    EXPECT_FALSE(skinned.GetComponent<engine::MeshFilter>()->SharedMesh()->IsReadable());
    // The empty filter and the mesh that was already unreadable must pass through the freeing step
    // without an error.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(RealTimeStaticBatchingTests, AFailedUploadIsLoggedAndTheOtherMeshesAreStillFreed) {
    // The device takes ownership of the backend. It is built before the scene, so the later
    // uploads go to the backend that rejects Second.
    engine::RenderSystem device(world.Loop(), {}, std::make_unique<FailingUploadBackend>("Second"));
    material = Material("Stone", "Test/Lit");
    LogCapture log;
    engine::SceneObject& scenery = Root();
    engine::SceneObject& first = Child(scenery, "First", MeshOf("First", 400));
    engine::SceneObject& second = Child(scenery, "Second", MeshOf("Second", 400));
    engine::SceneObject& third = Child(scenery, "Third", MeshOf("Third", 400));
    Batching(false);
    scenery.SetActive(true);
    // Both steps are covered here: batching in the first frame, uploading in the second.
    world.Frames(2);
    ASSERT_EQ(log.Count(engine::LogType::Error), 1);
    for (const auto& entry : log.Entries()) {
        if (entry.type == engine::LogType::Error) {
            EXPECT_EQ(entry.message,
                      "RealTimeStaticBatching on Scenery: the mesh of Second cannot be uploaded: out of "
                      "video memory");
        }
    }
    EXPECT_FALSE(first.GetComponent<engine::MeshFilter>()->SharedMesh()->IsReadable());
    // The upload threw, so Second keeps its readable copy. Third comes after it and is freed all
    // the same, which shows that the failure does not end the loop.
    EXPECT_TRUE(second.GetComponent<engine::MeshFilter>()->SharedMesh()->IsReadable());
    EXPECT_FALSE(third.GetComponent<engine::MeshFilter>()->SharedMesh()->IsReadable());
}

TEST_F(RealTimeStaticBatchingTests, AFilterGoneOrEmptiedBeforeTheNextFrameIsSkipped) {
    engine::SceneObject& scenery = Root();
    engine::SceneObject& kept = Child(scenery, "Kept", MeshOf("Kept", 400));
    engine::SceneObject& doomed = Child(scenery, "Doomed", MeshOf("Doomed", 400));
    engine::SceneObject& emptied = Child(scenery, "Emptied", MeshOf("Emptied", 400));
    // These pointers keep both meshes alive, so their state can still be read once the filters no
    // longer lead to them.
    engine::MeshPtr doomedMesh = doomed.GetComponent<engine::MeshFilter>()->SharedMesh();
    engine::MeshPtr emptiedMesh = emptied.GetComponent<engine::MeshFilter>()->SharedMesh();
    Batching(false);
    scenery.SetActive(true);
    world.Frames(1);
    // The changes fall exactly between the two steps: the batches exist, but the filters have not
    // yet been visited for freeing. DestroyImmediate removes the object at once instead of waiting
    // for the next frame.
    engine::DestroyImmediate(doomed);
    emptied.GetComponent<engine::MeshFilter>()->SetSharedMesh(nullptr);
    world.Frames(1);
    EXPECT_FALSE(kept.GetComponent<engine::MeshFilter>()->SharedMesh()->IsReadable());
    // The second step reaches a mesh through its filter. With the filter destroyed or emptied, the
    // mesh is left untouched and stays readable.
    EXPECT_TRUE(doomedMesh->IsReadable());
    EXPECT_TRUE(emptiedMesh->IsReadable());
}

TEST_F(RealTimeStaticBatchingTests, EachBatchIsDrawnOnceForAllItsMembersInView) {
    Pipeline();
    GameCamera("Game", {0, 0, -30}, std::make_shared<RenderSettings>());
    engine::SceneObject& scenery = Root();
    for (int i = 0; i < 5; ++i) {
        engine::SceneObject& block = Child(scenery, "Block " + std::to_string(i), MeshOf("Block", 400));
        // The blocks stand at x = -4, -2, 0, 2 and 4. With the camera at x = 0, Block 2 is the
        // nearest, which is why its name appears in the draw line.
        block.GetTransform().SetLocalPosition({static_cast<float>(i * 2 - 4), 0, 0});
    }
    Batching(true);
    scenery.SetActive(true);
    const auto lines = Frame();
    std::vector<std::string> opaque;
    for (const std::string& line : lines) {
        // The pass name is part of the filter, so draws of the same blocks in other passes are not
        // counted.
        if (line.starts_with("DrawRenderer Block") && line.find(" KovraOpaque ") != std::string::npos)
            opaque.push_back(line);
    }
    // One draw of the merged mesh stands for all five, with the first in view (the nearest).
    EXPECT_EQ(opaque,
              std::vector<std::string>{
                  "DrawRenderer Block 2 KovraOpaque Stone pass 0 batch Combined Mesh (root: Scenery)"});
    // Block 0 is not the renderer named in the draw, yet its batch holds the same merged mesh,
    // with 5 * 400 = 2000 vertices.
    const auto* renderer =
        scenery.GetTransform().GetChild(0).GetObject().GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(renderer->GetStaticBatch()->mesh->VertexCount(), 5 * 400);
}
