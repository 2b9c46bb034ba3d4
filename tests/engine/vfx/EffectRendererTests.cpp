/*
 * Checks the renderer that turns a particle system, a beam or a trail on the same object into a
 * mesh. Each test sets up one source, advances the world so the mesh is made, and then looks at
 * its vertex count and its bounds in the object's own space. When the source has nothing to show,
 * DrawnMesh() is null, so the tests check for that before they look inside.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/vfx/BeamVisual.h"
#include "engine/vfx/EffectRenderer.h"
#include "engine/vfx/ParticleSystem.h"
#include "engine/vfx/TrailRenderer.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;

namespace {

class EffectRendererTests : public testing::Test {
protected:
    // The console switch is shared by the whole process, which is why the destructor turns it on
    // again.
    EffectRendererTests() { Log::SetConsoleEnabled(false); }
    ~EffectRendererTests() override { Log::SetConsoleEnabled(true); }

    testing_support::HeadlessWorld world;
};

TEST_F(EffectRendererTests, ParticlesAreDiamondsInTheObjectsSpaceThatShrinkOverTheirLives) {
    SceneObject& object = SceneObject::Create("Sparks");
    object.GetTransform().SetPosition({10, 0, 0});
    // Inactive while it is being set up, so that the system does not start with its default
    // values.
    object.SetActive(false);
    auto& particles = object.AddComponent<ParticleSystem>();
    particles.Main().loop = false;
    particles.Main().startLifetime = MinMaxCurve(1.0f);
    particles.Main().startSpeed = MinMaxCurve(0.0f);
    particles.Main().startSize = MinMaxCurve(0.4f);
    particles.Main().startColor = Color(1, 0.5f, 0, 1);
    // No radius and no speed keep the particles on one point, so the bounds show the size of a
    // single diamond.
    particles.Shape().radius = 0;
    particles.Emission().rateOverTime = 0;
    // Three particles at time 0; with the rate at 0 no others join them.
    particles.Emission().bursts = {{0, 3}};
    auto& renderer = object.AddComponent<EffectRenderer>();
    object.SetActive(true);
    EXPECT_EQ(renderer.DrawnMesh(), nullptr) << "nothing to draw before the burst";
    EXPECT_EQ(renderer.ShadowCasting(), ShadowCastingMode::Off);

    world.Frames(1);
    ASSERT_NE(renderer.DrawnMesh(), nullptr);
    // A diamond has 6 corners and 8 faces, so three of them make 18 vertices and 72 indices.
    EXPECT_EQ(renderer.DrawnMesh()->VertexCount(), 3 * 6);
    EXPECT_EQ(renderer.DrawnMesh()->Triangles().size(), 3u * 8 * 3);
    const Bounds young = renderer.LocalBounds();
    // The particles sit at the object, seen from its own space: around the origin.
    EXPECT_NEAR(young.center.x, 0, 1e-4f);
    // Half of the size 0.4 is 0.2. One frame of shrinking has already passed, hence a range and
    // not an exact value.
    EXPECT_GT(young.extents.x, 0.15f);
    EXPECT_LE(young.extents.x, 0.2f);
    MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    // The start colour reaches the shader through the property block.
    EXPECT_EQ(block.GetColor(Shader::PropertyToID("_Color")), Color(1, 0.5f, 0, 1));

    world.Seconds(0.5);
    // Half of the one-second life is over, so the size is about half as well.
    EXPECT_NEAR(renderer.LocalBounds().extents.x, young.extents.x / 2, 0.02f);
    // 0.5 + 0.6 seconds goes past the lifetime of 1.
    world.Seconds(0.6);
    EXPECT_EQ(renderer.DrawnMesh(), nullptr) << "the last particle died";
}

TEST_F(EffectRendererTests, ABeamIsABoxAlongItsForwardAsLongAsTheBeam) {
    SceneObject& object = SceneObject::Create("Laser");
    auto& beam = object.AddComponent<BeamVisual>();
    beam.SetWidth(0.2f);
    beam.SetBeamLength(6);
    auto& renderer = object.AddComponent<EffectRenderer>();
    world.Frames(1);
    ASSERT_NE(renderer.DrawnMesh(), nullptr);
    // The box starts at the object and runs forward along z; it is not centred on it.
    EXPECT_NEAR(renderer.LocalBounds().Min().z, 0, 1e-5f);
    EXPECT_NEAR(renderer.LocalBounds().Max().z, 6, 1e-5f);
    EXPECT_NEAR(renderer.LocalBounds().extents.x, 0.1f, 1e-5f);
    // A beam without length leaves no mesh, not an empty one.
    beam.SetBeamLength(0);
    world.Frames(1);
    EXPECT_EQ(renderer.DrawnMesh(), nullptr);
}

TEST_F(EffectRendererTests, ATrailIsAFlatRibbonAlongItsPointsAndRemakingItAllocatesNothing) {
    SceneObject& object = SceneObject::Create("Shot");
    auto& trail = object.AddComponent<TrailRenderer>();
    // Long enough that no point expires during the test.
    trail.SetTrailTime(10);
    trail.SetMinVertexDistance(0.1f);
    auto& renderer = object.AddComponent<EffectRenderer>();
    for (int i = 0; i < 5; ++i) {
        // A step of 1 is well over the minimum distance of 0.1, so each frame adds a point.
        object.GetTransform().SetPosition({0, 1, static_cast<float>(i)});
        world.Frames(1);
    }
    ASSERT_EQ(trail.PositionCount(), 5);
    // Brings the mesh up to the latest point and lets the buffers grow to their size before
    // allocations are counted.
    renderer.Rebuild();
    ASSERT_NE(renderer.DrawnMesh(), nullptr);
    // Two vertices for each of the five points, one on either side.
    EXPECT_EQ(renderer.DrawnMesh()->VertexCount(), 10);
    const Bounds bounds = renderer.LocalBounds();
    // In the object's space: from four units behind it to where it is, flat, as wide as the trail.
    EXPECT_NEAR(bounds.Min().z, -4, 1e-4f);
    EXPECT_NEAR(bounds.Max().z, 0, 1e-4f);
    EXPECT_NEAR(bounds.extents.y, 0, 1e-5f);
    EXPECT_NEAR(bounds.extents.x, trail.Width() / 2, 1e-5f);
    // Counting starts here, so what the first Rebuild() allocated is left out. The second has the
    // same points and must manage with the memory already there.
    testing_support::AllocationCounter allocations;
    renderer.Rebuild();
    EXPECT_EQ(allocations.Count(), 0);
}

}  // namespace
