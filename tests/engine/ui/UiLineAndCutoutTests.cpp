/*
 * Checks two things that shape a graphic's mesh and its hit area together: a line drawn through
 * points, and a cutout that opens a hole in an overlay image. The meshes are measured with
 * MeshArea and MeshCovers in the graphic's own space, while raycasts, taps and ScreenHole use
 * screen coordinates. With the canvas centred on (500, 1000), a local point of a centred graphic
 * is that much away from its screen point.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Cutout.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLine.h"
#include "engine/ui/UiMesh.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using ui_tests::UiFixture;

using ui_tests::MeshArea;
using ui_tests::MeshCovers;

class UiLineTests : public UiFixture {};

TEST_F(UiLineTests, SegmentsAreQuadsOfItsThicknessWithTheOuterSideOfTurnsFilled) {
    SceneObject& canvas = MakeCanvas();
    UiLine& line = Child(canvas, "Line", {400, 400}).AddComponent<UiLine>();
    line.SetThickness(4);
    line.SetPoints({{-100, 0}, {100, 0}});
    EXPECT_FLOAT_EQ(MeshArea(line.GetMesh(1)), 200 * 4);
    // Half the thickness lies on either side of the points, so the edge is at y = 2, between 1.5
    // and 2.5.
    EXPECT_TRUE(MeshCovers(line.GetMesh(1), {0, 1.5f}));
    EXPECT_FALSE(MeshCovers(line.GetMesh(1), {0, 2.5f}));
    // A left turn up at (100, 0): the wedge fills the outer corner (below and right of the point).
    line.SetPoints({{-100, 0}, {100, 0}, {100, 100}});
    EXPECT_TRUE(MeshCovers(line.GetMesh(1), {100.5f, -0.5f}));
    // The two segments add 800 and 400, and the wedge is a right triangle with legs of half the
    // thickness: 2 × 2 / 2 = 2. The inner side, where the segments overlap, is counted twice, so
    // nothing is subtracted.
    EXPECT_NEAR(MeshArea(line.GetMesh(1)), 200 * 4 + 100 * 4 + 2 * 2 * 0.5f, 1e-3f);
    // One point makes no segment, so the mesh is empty.
    line.SetPoints({{0, 0}});
    EXPECT_TRUE(line.GetMesh(1).Empty());
}

TEST_F(UiLineTests, PointersHitTheLineNotTheRestOfItsRectangle) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& below = Child(canvas, "Below", {400, 400});
    below.AddComponent<Image>();
    SceneObject& object = Child(canvas, "Line", {400, 400});
    UiLine& line = object.AddComponent<UiLine>();
    line.SetThickness(10);
    line.SetPoints({{-150, -150}, {150, 150}});
    Layout();
    const auto top = [&](Vector2 p) { return Events().RaycastTop(p)->gameObject.Get(); };
    // The canvas's centre is (500, 1000).
    EXPECT_EQ(top({500 + 50, 1000 + 53}), &object);
    // (50, -50) is inside the line's 400 × 400 rectangle but about 71 from the diagonal, so the
    // hit falls through to the image drawn before it.
    EXPECT_EQ(top({500 + 50, 1000 - 50}), &below);
}

class CutoutTests : public UiFixture {
protected:
    CutoutTests() {
        SceneObject& canvas = MakeCanvas();
        SceneObject& buttonObject = Child(canvas, "Button", {200, 100}, {0, 200});
        buttonObject.AddComponent<Image>();
        button = &buttonObject.AddComponent<Button>();
        clicked = button->OnClick().AddListener([this] { ++clicks; });
        // Anchors at opposite corners with no extra size stretch the overlay over the whole
        // canvas. As the later sibling it lies on top of the button.
        overlay = &Child(canvas, "Overlay", {0, 0}, {0, 0}, {0, 0}, {1, 1});
        dim = &overlay->AddComponent<Image>();
        dim->SetColor({0, 0, 0, 0.5f});
        cutout = &overlay->AddComponent<Cutout>();
        cutout->SetTarget(&RectOf(buttonObject));
        Layout();
    }
    SceneObject* overlay = nullptr;
    Image* dim = nullptr;
    Cutout* cutout = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    ListenerSubscription clicked;
};

TEST_F(CutoutTests, TheOverlayIsNotDrawnInTheHoleAndTapsThereReachTheControlBelow) {
    // The button spans x 400..600 and y 1150..1250; the overlay's space has its origin at (500, 1000).
    EXPECT_EQ(cutout->ScreenHole(), Rect(400, 1150, 200, 100));
    const UiMesh& mesh = dim->GetMesh(1);
    EXPECT_NEAR(MeshArea(mesh), 1000 * 2000 - 200 * 100, 1);
    EXPECT_FALSE(MeshCovers(mesh, {0, 200}));
    // In the overlay's space the hole spans x -100..100 and y 150..250, so this point and the next
    // are each 10 outside an edge.
    EXPECT_TRUE(MeshCovers(mesh, {0, 260}));
    EXPECT_TRUE(MeshCovers(mesh, {-110, 200}));
    Tap({500, 1200});
    EXPECT_EQ(clicks, 1);
    Tap({500, 1300});
    EXPECT_EQ(clicks, 1) << "outside the hole the overlay takes the tap";
}

TEST_F(CutoutTests, TheHoleFollowsItsTargetAndGrowsByThePadding) {
    cutout->SetPadding({10, 10, 20, 20});
    RectOf(button->GetObject()).SetAnchoredPosition({0, -500});
    world.Frames(1);
    // The button now spans x 400..600 and y 450..550. Padding adds 10 on the left and right and 20
    // below and above: 390..610 and 430..570.
    EXPECT_EQ(cutout->ScreenHole(), Rect(390, 430, 220, 140));
    const UiMesh& mesh = dim->GetMesh(1);
    EXPECT_NEAR(MeshArea(mesh), 1000 * 2000 - 220 * 140, 1);
    EXPECT_FALSE(MeshCovers(mesh, {0, -500}));
    EXPECT_TRUE(MeshCovers(mesh, {0, 200}));
    Tap({395, 440});
    EXPECT_EQ(clicks, 0) << "the padding is part of the hole, but the button is not there";
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);
    // Without the cutout the overlay is whole again and takes the tap that got through a moment
    // ago.
    cutout->SetEnabled(false);
    world.Frames(1);
    EXPECT_NEAR(MeshArea(dim->GetMesh(1)), 1000 * 2000, 1);
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);
}
