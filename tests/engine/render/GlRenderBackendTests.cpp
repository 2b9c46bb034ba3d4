/*
 * Draws small scenes through the GL backend and judges them by the pixels, the logged errors and
 * the backend's counters. A test builds objects with the fixture's helpers, runs frames with
 * world.Frames, and reads the result with world.Picture and PixelAt. Programs, meshes and textures
 * are prepared as drawing needs them, so counts and errors mean something only after a frame.
 * Several frames are often run to show that a problem is reported once and not per frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/StaticBatching.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "tests/support/GpuWorld.h"

using namespace engine;

namespace {

// The GL backend with the default pipeline, at 128 × 128, a camera at z = -10 looking at the origin.
class GlRenderBackendTests : public testing::Test {
protected:
    // The world comes up before the subscription is made, so what it logs while starting is not
    // collected in errors.
    GlRenderBackendTests() : world(128, 128) {
        Log::SetConsoleEnabled(false);
        // Keeps errors only; warnings and plain messages do not affect the counts the tests check.
        // The text is copied, since a string_view does not own it.
        _log = Log::Subscribe([this](std::string_view message, std::string_view, LogType type) {
            if (type == LogType::Error) errors.emplace_back(message);
        });
        SceneObject& eye = SceneObject::Create("Eye");
        eye.GetTransform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0, 0, 0.5f, 1});
    }
    ~GlRenderBackendTests() override {
        // Must happen here: members are destroyed in reverse order, so errors is gone before
        // world, and a message logged while the world shuts down would otherwise reach a dead
        // vector.
        Log::Unsubscribe(_log);
        Log::SetConsoleEnabled(true);
    }

    RenderAssets& Assets() { return world.Engine().Render().Assets(); }
    // Returns the renderer, from which a test can set a property block or reach the object and its
    // transform.
    MeshRenderer& Cube(const std::string& name, const Vector3& position, MaterialPtr material,
                       const std::string& mesh = "Cube") {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<MeshFilter>().SetSharedMesh(Assets().LoadMesh(mesh));
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }
    MaterialPtr Tint(const Color* color) {
        // A new material for each call, so a tint set on one cube does not reach another.
        auto material = std::make_shared<Material>(Assets().FindShader("Test/Tint"), "Tint");
        // With a null colour _Tint stays unset in the material, which lets the global value show
        // through.
        if (color) material->SetColor("_Tint", *color);
        return material;
    }
    // The pixel at the screen point of `world`.
    std::vector<int> PixelAt(const Bitmap& picture, const Vector3& point) {
        // Goes through the same camera that drew the picture, so tests can name world points. The
        // fractions of a pixel are cut off, and alpha is left out of the result.
        const Vector3 screen = camera->WorldToScreenPoint(point);
        const std::uint8_t* p = picture.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
        return {p[0], p[1], p[2]};
    }
    // Counts the messages that contain the text, so a result of 1 proves both that the problem was
    // reported and that it was not repeated.
    int ErrorsContaining(const std::string& text) const {
        return static_cast<int>(std::count_if(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(text) != std::string::npos;
        }));
    }

    // Declared first, so it exists before the members below and outlives them.
    testing_support::GpuWorld world;
    Camera* camera = nullptr;
    std::vector<std::string> errors;

private:
    Log::SubscriptionId _log = 0;
};

}  // namespace

TEST_F(GlRenderBackendTests, AShaderThatDoesNotCompileIsReportedOnceWithItsFileAndLineAndDrawsMagenta) {
    Cube("Box", {0, 0, 0}, std::make_shared<Material>(Assets().FindShader("Test/Broken"), "Broken"));
    // Three frames use the broken shader, yet one error is expected: the failed build is
    // remembered and not tried again for each draw.
    world.Frames(3);
    EXPECT_EQ(PixelAt(world.Picture(), {0, 0, 0}), (std::vector<int>{255, 0, 255}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Shaders/Test/Broken.glsl:10: "), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("fragment stage"), std::string::npos) << errors[0];
}

TEST_F(GlRenderBackendTests, MissingAndBrokenImagesAreNamedOnceWithTheReasonAndACheckerStandsIn) {
    Cube("Box", {0, 0, 0}, Assets().LoadMaterial("CorruptPicture"));
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddRectTransform();
    canvas.AddComponent<Canvas>();
    SceneObject& picture = SceneObject::Create("Picture", &canvas.GetTransform());
    RectTransform& rect = picture.AddRectTransform();
    rect.SetSizeDelta({32, 32});
    // Counted from the middle of the 128-pixel canvas, 64 - 40 = 24, so the picture covers 8 to 40
    // and its centre is the pixel read below.
    rect.SetAnchoredPosition({-40, -40});
    picture.AddComponent<RawImage>().SetTexture("NoSuchPicture");
    world.Frames(3);

    const Bitmap frame = world.Picture();
    // Either colour of the checker will do, as which square lies under the pixel is not the point.
    // The background, with its half blue, matches neither.
    auto checker = [](const std::vector<int>& p) {
        return (p == std::vector<int>{255, 0, 255}) || (p == std::vector<int>{0, 0, 0});
    };
    EXPECT_TRUE(checker(PixelAt(frame, {0, 0, -0.5f})));
    const std::uint8_t* corner = frame.At(24, 24);
    EXPECT_TRUE(checker({corner[0], corner[1], corner[2]}));
    EXPECT_EQ(ErrorsContaining("Texture 'Corrupt': the image cannot be decoded"), 1);
    EXPECT_EQ(ErrorsContaining("Texture 'NoSuchPicture' not found"), 1);
    // The total rules out further errors, such as a second report in another frame or from another
    // part of the engine.
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(GlRenderBackendTests, MissingAndBrokenMeshesAreNamedOnceWithTheReasonAndACubeStandsIn) {
    SceneObject* root = world.Engine().Assets().TryLoadTemplate("MissingMeshes");
    ASSERT_NE(root, nullptr);
    Instantiate(*root);
    // A second instance asks for the same meshes again, yet each problem may be named only once.
    Instantiate(*root).GetTransform().SetPosition({0, 3, 0});
    world.Frames(2);
    const Bitmap frame = world.Picture();
    EXPECT_EQ(PixelAt(frame, {-1.5f, 0, -0.5f}), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(PixelAt(frame, {1.5f, 3, -0.5f}), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(ErrorsContaining("Mesh 'NoSuchMesh' not found; a cube stands in"), 1);
    EXPECT_EQ(ErrorsContaining("Meshes/Broken.obj: line 3"), 1);
}

TEST_F(GlRenderBackendTests, ValuesComeFromThePropertyBlockThenTheMaterialThenTheGlobals) {
    const Color green{0, 1, 0, 1};
    // Set for everything, but it shows only on the left cube, whose material has no _Tint of its
    // own.
    Shader::SetGlobalColor(Shader::PropertyToID("_Tint"), {1, 0, 0, 1});
    Cube("Global", {-2, 0, 0}, Tint(nullptr));
    Cube("Material", {0, 0, 0}, Tint(&green));
    MeshRenderer& blocked = Cube("Block", {2, 0, 0}, Tint(&green));
    MaterialPropertyBlock block;
    block.SetColor("_Tint", {0, 0, 1, 1});
    // The middle and right cubes have equal green materials; the block alone turns the right one
    // blue.
    blocked.SetPropertyBlock(block);
    world.Frames(2);
    const Bitmap frame = world.Picture();
    EXPECT_EQ(PixelAt(frame, {-2, 0, -0.5f}), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(PixelAt(frame, {0, 0, -0.5f}), (std::vector<int>{0, 255, 0}));
    EXPECT_EQ(PixelAt(frame, {2, 0, -0.5f}), (std::vector<int>{0, 0, 255}));
}

TEST_F(GlRenderBackendTests, EachSetOfKeywordsThatAreOnIsBuiltOnceAndKept) {
    const Color red{1, 0, 0, 1};
    Cube("Box", {0, 0, 0}, Tint(&red));
    world.Frames(1);
    // Taken after a frame, when the programs the scene needs without the keyword have been built.
    const std::size_t plain = world.Gpu().ProgramCount();
    Shader::EnableKeyword("_INVERT");
    world.Frames(1);
    // Red (255, 0, 0) inverted is (0, 255, 255), so the variant is in use and not merely counted.
    EXPECT_EQ(PixelAt(world.Picture(), {0, 0, -0.5f}), (std::vector<int>{0, 255, 255}));
    EXPECT_EQ(world.Gpu().ProgramCount(), plain + 1);
    Shader::DisableKeyword("_INVERT");
    world.Frames(1);
    EXPECT_EQ(PixelAt(world.Picture(), {0, 0, -0.5f}), (std::vector<int>{255, 0, 0}));
    Shader::EnableKeyword("_INVERT");
    world.Frames(1);
    // Turning the keyword on again finds the variant built before; a rebuild would make the count
    // plain + 2.
    EXPECT_EQ(world.Gpu().ProgramCount(), plain + 1);
}

TEST_F(GlRenderBackendTests, AStaticBatchIsOneDrawAndAMeshIsUploadedBeforeItsMemoryCopyIsFreed) {
    const MaterialPtr material = Assets().LoadMaterial("Default-Material");
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 4; ++i)
        objects.push_back(&Cube("Box", {float(i) - 1.5f, -2, 0}, material).GetObject());
    SceneObject& root = SceneObject::Create("Root");
    world.Frames(1);
    // The baseline: four cubes sharing one material still cost four draws until they are combined.
    EXPECT_EQ(world.Gpu().LastFrame().drawCalls, 4);
    ASSERT_EQ(StaticBatchingUtility::Combine(objects, root), 4);
    world.Frames(1);
    EXPECT_EQ(world.Gpu().LastFrame().drawCalls, 1);
    // The last of the four cubes must still be where it was, as a single draw alone could mean
    // that the others were lost.
    EXPECT_EQ(PixelAt(world.Picture(), {1.5f, -2, -0.5f}), (std::vector<int>{255, 255, 255}));

    // A mesh made in code and freed at once is still drawn.
    auto quad = std::make_shared<Mesh>("Made");
    quad->SetVertices({{-1, 1, 0}, {1, 1, 0}, {1, 3, 0}, {-1, 3, 0}});
    // Wound clockwise as the camera at negative z sees them, which makes this the front of the
    // quad.
    quad->SetTriangles({0, 3, 2, 0, 2, 1});
    // Passing true gives up the memory copy, so the vertices must have reached the GPU by then for
    // the quad to appear.
    quad->UploadMeshData(true);
    SceneObject& made = SceneObject::Create("Made");
    made.AddComponent<MeshFilter>().SetSharedMesh(quad);
    made.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    world.Frames(1);
    EXPECT_FALSE(quad->IsReadable());
    EXPECT_EQ(PixelAt(world.Picture(), {0, 2, 0}), (std::vector<int>{255, 255, 255}));
}

// A mesh whose data changes between frames is uploaded again in the middle of a frame, after and
// before other meshes are drawn: those keep their own triangles (an upload once rebound the drawn
// mesh's index buffer to the changed one's, and the next frame drew the cubes with the quad's indices).
TEST_F(GlRenderBackendTests, AMeshChangedBetweenFramesLeavesTheOtherMeshesAsTheyWere) {
    const MaterialPtr material = Assets().LoadMaterial("Default-Material");
    // One cube lies nearer than the changing quad and one farther, to have draws on both sides of
    // it.
    Cube("Near", {-2, -2, -1}, material);
    Cube("Far", {2, 2, 1}, material);
    auto changing = std::make_shared<Mesh>("Changing");
    SceneObject& made = SceneObject::Create("Changing");
    made.AddComponent<MeshFilter>().SetSharedMesh(changing);
    made.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    for (int frame = 0; frame < 4; ++frame) {
        const float y = 0.1f * static_cast<float>(frame);
        // In the last round y is 0.3, so the quad spans 0.3 to 1.3 and the probe at 0.8 hits its
        // middle.
        changing->SetVertices({{-0.5f, y, 0}, {0.5f, y, 0}, {0.5f, y + 1, 0}, {-0.5f, y + 1, 0}});
        changing->SetTriangles({0, 3, 2, 0, 2, 1});
        world.Frames(1);
    }
    const Bitmap picture = world.Picture();
    EXPECT_EQ(PixelAt(picture, {-2, -2, -1.5f}), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(PixelAt(picture, {2, 2, 0.5f}), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(PixelAt(picture, {0, 0.8f, 0}), (std::vector<int>{255, 255, 255}));
}

TEST_F(GlRenderBackendTests, TheMipmapLimitLeavesOutTheLargestLevels) {
    // Stripes one texel wide: the smallest level is their average.
    Cube("Wall", {0, 0, -3}, Assets().LoadMaterial("Stripes"), "Quad")
        .GetTransform()
        .SetLocalScale({12, 12, 1});
    // The difference between the brightest and darkest red along the middle row: large while the
    // stripes are resolved, near zero once they blend into one tone.
    auto spread = [&] {
        const Bitmap frame = world.Picture();
        int darkest = 255, brightest = 0;
        for (int x = 40; x < 88; ++x) {
            // The type is spelled out because the pixel is a byte and the running value an int,
            // from which std::min could not deduce one type.
            darkest = std::min<int>(darkest, frame.At(x, 64)[0]);
            brightest = std::max<int>(brightest, frame.At(x, 64)[0]);
        }
        return brightest - darkest;
    };
    world.Frames(1);
    EXPECT_GT(spread(), 200);
    // Leaves out the three largest levels, so sampling starts at one where the stripes have
    // already been averaged.
    world.Engine().Render().SetGlobalTextureMipmapLimit(3);
    world.Frames(1);
    EXPECT_LT(spread(), 8);
}

TEST_F(GlRenderBackendTests, TheFrameIsDrawnAtTheResolutionSet) {
    world.Engine().GetPlatform().GetScreen().SetResolution(64, 32, true);
    world.Frames(1);
    const Bitmap frame = world.Picture();
    EXPECT_EQ(frame.width, 64);
    EXPECT_EQ(frame.height, 32);
    // The camera clears the whole of it.
    EXPECT_EQ(frame.At(63, 31)[2], 128);
}
