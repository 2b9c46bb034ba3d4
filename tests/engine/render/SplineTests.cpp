/*
 * Checks splines by sampling them: positions and tangents are asked for at a fraction of the total
 * length, and compared within small tolerances because lengths are computed in floating point. The
 * first two tests use plain splines in their own space. The last reads one from JSON and lets a
 * container apply its object's transform.
 */
#include <gtest/gtest.h>

#include "engine/render/Spline.h"
#include "engine/render/SplineContainer.h"
#include "engine/serialization/JsonReader.h"
#include "engine/serialization/JsonValue.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using render_tests::RenderFixture;

TEST(SplineTests, StraightSegmentsAreMeasuredAndWalkedByLength) {
    // Two straight segments of lengths 1 and 3: a quarter of the way is the corner.
    const Spline path({{{0, 0, 0}}, {{1, 0, 0}}, {{1, 0, 3}}}, false);
    EXPECT_NEAR(path.Length(), 4, 1e-4);
    // The fraction is of length, not of segment index: 0.625 * 4 = 2.5, which is 1 along the first
    // segment and 1.5 into the second. Values outside 0 to 1 are clamped to the ends.
    const std::pair<float, Vector3> cases[] = {
        {0, {0, 0, 0}}, {0.125f, {0.5f, 0, 0}}, {0.25f, {1, 0, 0}}, {0.625f, {1, 0, 1.5f}},
        {1, {1, 0, 3}}, {-1, {0, 0, 0}},        {2, {1, 0, 3}}};
    for (const auto& [t, expected] : cases) {
        EXPECT_LT(glm::length(path.EvaluatePosition(t) - expected), 1e-3) << t;
    }
    EXPECT_GT(path.EvaluateTangent(0.1f).x, 0);
    // 0.9 * 4 = 3.6 lies past the corner at 1, so the direction has turned from x to z.
    EXPECT_GT(path.EvaluateTangent(0.9f).z, 0);
}

TEST(SplineTests, SmoothCurvePassesThroughItsPointsAndClosedOnesComeBack) {
    const std::vector<Vector3> points{{0, 0, 0}, {10, 0, 5}, {20, 0, 0}, {30, 0, 5}};
    const Spline open = Spline::Smooth(points, false);
    EXPECT_LT(glm::length(open.EvaluatePosition(0) - points.front()), 1e-4);
    EXPECT_LT(glm::length(open.EvaluatePosition(1) - points.back()), 1e-4);
    EXPECT_GT(open.Length(), 30) << "longer than the straight line between the ends";
    const Spline loop = Spline::Smooth(points, true);
    // Closing adds a segment from the last point to the first, so four points give four segments
    // instead of three.
    EXPECT_EQ(loop.SegmentCount(), 4);
    EXPECT_LT(glm::length(loop.EvaluatePosition(1) - points.front()), 1e-3);
    // A spline without points answers with the origin and length 0 rather than failing.
    EXPECT_EQ(Spline().EvaluatePosition(0.5f), Vector3(0.0f));
    EXPECT_EQ(Spline().Length(), 0);
}

TEST_F(RenderFixture, SplineContainerPlacesItsSplineInTheWorld) {
    SceneObject& object = SceneObject::Create("Track");
    object.GetTransform().SetPosition({0, 0, 100});
    object.GetTransform().SetLocalScale({2, 2, 2});
    auto& container = object.AddComponent<SplineContainer>();
    const JsonDocument document = JsonDocument::Parse(
        R"({"knots": [{"position": {"x": 0, "y": 0, "z": 0}}, {"position": {"x": 0, "y": 0, "z": 10}}],
            "closed": false})");
    Spline spline;
    JsonReader().Read(document.Root(), spline);
    container.SetSpline(spline);
    // Length is measured after scaling: 10 units in the spline's space become 20 in the world.
    EXPECT_NEAR(container.CalculateLength(), 20, 1e-3);
    // Halfway is local z = 5, scaled to 10 and moved by 100 to 110.
    EXPECT_LT(glm::length(container.EvaluatePosition(0.5f) - Vector3(0, 0, 110)), 1e-3);
}
