/*
 * Checks the camera's conversions between world and screen, its target texture and aspect, the
 * choice of the main camera and the culling parameters. Expected positions are computed from the
 * view geometry and compared with what Camera returns. Screen points carry pixels from the bottom
 * left in x and y and the depth along the view in z, and that depth is what lets a point be turned
 * back into a world position.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Ray.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using render_tests::RenderFixture;

namespace camera_tests {

// Screen offset from the centre for a point `lateral` units off the axis at `depth`, fov 60.
float Offset(float lateral, float depth, float halfPixels, float aspect = 1.0f) {
    // At a given depth the view reaches depth * tan 30 above the axis, and aspect times that
    // sideways. The point's share of that reach is scaled to half the screen: 2 units at depth 5
    // with 960 half pixels give about 665. Vertical offsets leave aspect at 1.
    return halfPixels * lateral / (depth * std::tan(30.0f * kDegToRad) * aspect);
}

}  // namespace camera_tests

TEST_F(RenderFixture, WorldToScreenPointGivesPixelsFromTheBottomLeftAndDepth) {
    Camera& camera = MakeCamera({0, 0, -10});
    ASSERT_EQ(camera.PixelWidth(), 1080);
    ASSERT_EQ(camera.PixelHeight(), 1920);
    const float aspect = 1080.0f / 1920.0f;
    // By hand: tan 30 = 0.57735; at depth 10 the half-height spans 5.7735 units, the half-width 3.2476.
    const Vector3 centre = camera.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 540, 1e-3);
    EXPECT_NEAR(centre.y, 960, 1e-3);
    EXPECT_NEAR(centre.z, 10, 1e-4);
    // Both offsets are 166.277 pixels, 540 / 3.2476 and 960 / 5.7735: one unit covers as many
    // pixels across as up.
    const Vector3 corner = camera.WorldToScreenPoint({1, 1, 0});
    EXPECT_NEAR(corner.x, 706.277f, 1e-2);
    EXPECT_NEAR(corner.y, 1126.277f, 1e-2);
    EXPECT_NEAR(corner.x, 540 + camera_tests::Offset(1, 10, 540, aspect), 1e-2);
    EXPECT_NEAR(corner.z, 10, 1e-4);
    // The point lies 10 units behind the camera, and the sign of z is what tells it from one in
    // front.
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -20}).z, 0) << "behind the camera";
}

TEST_F(RenderFixture, TurnedCameraProjectsAlongItsOwnAxes) {
    // Looking straight down from 5 units up: world +Z is the top of the screen, +X its right.
    Camera& camera = MakeCamera({0, 5, 0}, {90, 0, 0});
    // The depth is the camera's height of 5, and the 2 units along world Z become the offset up
    // the screen, about 665 pixels above 960.
    const Vector3 ahead = camera.WorldToScreenPoint({0, 0, 2});
    EXPECT_NEAR(ahead.x, 540, 1e-2);
    EXPECT_NEAR(ahead.y, 960 + camera_tests::Offset(2, 5, 960), 1e-2);
    EXPECT_NEAR(ahead.z, 5, 1e-4);
    EXPECT_GT(camera.WorldToScreenPoint({1, 0, 0}).x, 540);
}

TEST_F(RenderFixture, ScreenPointToRayPassesThroughTheProjectedPoint) {
    Camera& camera = MakeCamera({2, 3, -10}, {10, 20, 0});
    // Targets at different depths and on both sides of the axis, seen by a camera turned about two
    // axes, so a swapped axis or a wrong sign cannot cancel out.
    for (const Vector3 target : {Vector3(0, 0, 0), Vector3(1, 1, 0), Vector3(-3, 2, 8)}) {
        const Vector3 screen = camera.WorldToScreenPoint(target);
        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5);
        // The origin lies on the near plane.
        EXPECT_NEAR(camera.WorldToScreenPoint(ray.origin).z, camera.NearClipPlane(), 1e-3);
        // The dot product is the distance along the ray only because the direction has length 1.
        // GetPoint then gives the ray's nearest point to the target, and the remaining difference
        // is the miss.
        const float along = glm::dot(target - ray.origin, ray.direction);
        EXPECT_LT(glm::length(ray.GetPoint(along) - target), 1e-3) << "the ray misses " << target.x;
        // Needs the z from WorldToScreenPoint as well: without the depth a pixel stands for a
        // whole ray.
        const Vector3 back = camera.ScreenToWorldPoint(screen);
        EXPECT_LT(glm::length(back - target), 1e-3);
    }
}

TEST_F(RenderFixture, OrthographicCameraScalesByItsSize) {
    Camera& camera = MakeCamera({0, 0, -10});
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5);
    const Vector3 p = camera.WorldToScreenPoint({1, 2, 3});
    // The size is half the view's height, so y = 2 of 5 lies 384 pixels above the middle, at 1344.
    // Half the width is 5 * 0.5625 = 2.8125 units, which puts x = 1 at 732. Depth plays no part in
    // either.
    EXPECT_NEAR(p.y, 960 + 960 * 2.0f / 5.0f, 1e-2);
    EXPECT_NEAR(p.x, 540 + 540 * 1.0f / (5.0f * 1080.0f / 1920.0f), 1e-2);
    EXPECT_NEAR(p.z, 13, 1e-4);
    // Without perspective the rays run parallel to the view direction, even for a pixel away from
    // the centre.
    EXPECT_NEAR(glm::dot(camera.ScreenPointToRay(p).direction, Vector3(0, 0, 1)), 1, 1e-6);
}

TEST_F(RenderFixture, TargetTextureAndAspectOverrideTheScreen) {
    Camera& camera = MakeCamera({0, 0, -10});
    camera.SetTargetTexture(Assets().LoadRenderTexture("Collab"));
    EXPECT_EQ(camera.PixelWidth(), 512);
    EXPECT_EQ(camera.PixelHeight(), 256);
    EXPECT_FLOAT_EQ(camera.Aspect(), 2);
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, 0}).x, 256, 1e-3);
    // An aspect set by hand wins over the 512 / 256 of the texture.
    camera.SetAspect(1);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1);
    EXPECT_EQ(Assets().FindRenderTexture("Collab"), camera.TargetTexture()) << "shared by name";
    EXPECT_EQ(camera.TargetTexture()->AntiAliasing(), 2);
    // The commands are recorded while a frame is drawn, so one has to run before they are read.
    world.Frames(1);
    ASSERT_FALSE(Backend().Commands().empty());
    // get_if gives null when the first command is of another kind, which the assertion below
    // reports.
    const auto* setup = std::get_if<render_commands::SetupCamera>(&Backend().Commands().front());
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->pixelWidth, 512) << "the camera draws into its texture";
    EXPECT_EQ(setup->pixelHeight, 256);
}

TEST_F(RenderFixture, MainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    Camera& plain = MakeCamera({0, 0, 0}, {}, "Plain");
    Camera& first = MakeCamera({0, 0, 0}, {}, "First");
    Camera& second = MakeCamera({0, 0, 0}, {}, "Second");
    EXPECT_EQ(Camera::Main(), nullptr);
    first.GetObject().SetTag("MainCamera");
    second.GetObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &first);
    // Disabling the first hands the role to the next tagged camera and also takes it out of
    // AllCameras, which leaves Plain and Second.
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    EXPECT_EQ(Camera::AllCameras().size(), 2u);
    (void)plain;
}

TEST_F(RenderFixture, CullingParametersRefuseAnEmptyView) {
    Camera& camera = MakeCamera({0, 0, 0});
    ScriptableCullingParameters parameters;
    EXPECT_TRUE(camera.TryGetCullingParameters(parameters));
    // A near plane at 100 behind a far plane at 10 leaves no depth to see. The call above shows
    // that the same camera had a usable view before.
    camera.SetNearClipPlane(100);
    camera.SetFarClipPlane(10);
    EXPECT_FALSE(camera.TryGetCullingParameters(parameters));
}
