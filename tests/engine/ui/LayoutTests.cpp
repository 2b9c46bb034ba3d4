/*
 * Checks where the UI layout code puts rectangles: plain anchoring, canvas scaling, the vertical,
 * horizontal and grid groups, content fitting and rebuilds. A test builds a small tree under a
 * canvas, runs Layout() and compares the result with numbers worked out by hand. Several tests
 * then change something and run Layout() again to see the new state. The numbers rest on a 1000 ×
 * 2000 screen until a test sets another size. Group results go through EXPECT_PLACED, which
 * measures y downward from the parent's top, while the anchor and scaler tests read world corners,
 * where y grows upward.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using ui_tests::UiFixture;

namespace layout_tests {

// Where a child sits in its parent: its top-left corner's distance from the parent's top-left corner,
// and its size (in the parent's units).
struct ChildPlacement {
    float x, y, width, height;
};

// The child must have a parent with a RectTransform, since the parent is cast to one. Corner 1 is
// the top-left one (0 is bottom-left, 2 is top-right). In the parent's local space the origin is
// the parent's pivot, so measuring from the parent's own edges makes the result independent of
// that pivot. The size is in the child's units, which equal the parent's while the child is
// unscaled.
inline ChildPlacement PlacementOf(SceneObject& child) {
    const auto& parent = static_cast<const RectTransform&>(*child.GetTransform().Parent());
    const RectTransform& rect = *child.GetRectTransform();
    const Rect p = parent.GetRect();
    const Vector3 topLeft = parent.InverseTransformPoint(rect.GetWorldCorners()[1]);
    return {topLeft.x - p.XMin(), p.YMax() - topLeft.y, rect.GetRect().width, rect.GetRect().height};
}

}  // namespace layout_tests

using layout_tests::ChildPlacement;
using layout_tests::PlacementOf;

// A macro rather than a function, so that a failure reports the line of the test and, through
// #object, the expression that was checked. The do/while wrapper makes it a single statement that
// can stand in an unbraced loop or if.
#define EXPECT_PLACED(object, px, py, pw, ph)              \
    do {                                                   \
        const ChildPlacement placed = PlacementOf(object); \
        EXPECT_NEAR(placed.x, px, 0.01f) << #object;       \
        EXPECT_NEAR(placed.y, py, 0.01f) << #object;       \
        EXPECT_NEAR(placed.width, pw, 0.01f) << #object;   \
        EXPECT_NEAR(placed.height, ph, 0.01f) << #object;  \
    } while (false)

class LayoutTests : public UiFixture {
protected:
    // A container anchored to the canvas's top-left corner.
    SceneObject& Container(SceneObject& canvas, Vector2 size) {
        // After the size come the anchored position, both anchors and the pivot. The two anchors
        // coincide, so sizeDelta is the size itself and a test can resize the container with
        // SetSizeDelta alone.
        return Child(canvas, "Container", size, {0, 0}, {0, 1}, {0, 1}, {0, 1});
    }
    // Makes a child whose sizes are stated by a LayoutElement instead of by content. A value of -1
    // means that the element states nothing: a minimum of -1 counts as 0 in the group's totals.
    SceneObject& Element(SceneObject& parent, const std::string& name, float minWidth, float preferredWidth,
                         float flexibleWidth, float minHeight = -1, float preferredHeight = -1,
                         float flexibleHeight = -1) {
        SceneObject& object = Child(parent, name);
        auto& element = object.AddComponent<LayoutElement>();
        element.SetMinWidth(minWidth);
        element.SetPreferredWidth(preferredWidth);
        element.SetFlexibleWidth(flexibleWidth);
        element.SetMinHeight(minHeight);
        element.SetPreferredHeight(preferredHeight);
        element.SetFlexibleHeight(flexibleHeight);
        return object;
    }
};

struct AnchorCase {
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expected;  // screen rectangle
};

// The rectangle's size is the anchor span plus sizeDelta, and its pivot lies at anchoredPosition
// from the matching point between the anchors. For the top-right case the pivot is at (1000 - 5,
// 2000 - 5), so a 300 × 100 rectangle starts at (695, 1895). For the last case the size is 1000 -
// 100 by 2000 - 200; centring leaves 50 on the left, and the offset of 10 makes it 60.
TEST_F(LayoutTests, AnchorsPivotsAndOffsetsPlaceRectanglesInScreenPixels) {
    SceneObject& canvas = MakeCanvas();
    const AnchorCase cases[] = {
        // Centred square.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}, {450, 950, 100, 100}},
        // Bottom-left corner, pivot at its own corner, moved in.
        {{0, 0}, {0, 0}, {0, 0}, {200, 50}, {10, 20}, {10, 20, 200, 50}},
        // Top-right corner with the pivot there: grows down and left.
        {{1, 1}, {1, 1}, {1, 1}, {300, 100}, {-5, -5}, {695, 1895, 300, 100}},
        // Stretched across the whole width, 40 less on each side, 100 high at the top.
        {{0, 1}, {1, 1}, {0.5f, 1}, {-80, 100}, {0, 0}, {40, 1900, 920, 100}},
        // Stretched on both axes: sizeDelta is added to the parent's size.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -200}, {10, 0}, {60, 100, 900, 1800}},
    };
    for (const AnchorCase& c : cases) {
        SceneObject& object =
            Child(canvas, "Case", c.sizeDelta, c.anchoredPosition, c.anchorMin, c.anchorMax, c.pivot);
        Layout();
        // Corners 0 and 2 are diagonal opposites, so together they fix both the position and the
        // size.
        const auto corners = RectOf(object).GetWorldCorners();
        EXPECT_NEAR(corners[0].x, c.expected.XMin(), 1e-3f);
        EXPECT_NEAR(corners[0].y, c.expected.YMin(), 1e-3f);
        EXPECT_NEAR(corners[2].x, c.expected.XMax(), 1e-3f);
        EXPECT_NEAR(corners[2].y, c.expected.YMax(), 1e-3f);
        DestroyImmediate(object);
    }
}

// The anchors span half the canvas width, so the bar starts out 500 wide with a sizeDelta of 0.
// Asking for 300 must leave the anchors alone and put the difference into sizeDelta.
TEST_F(LayoutTests, SetSizeWithCurrentAnchorsOnAStretchedRectangle) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& bar = Child(canvas, "Bar", {0, 100}, {0, 0}, {0.25f, 0}, {0.75f, 0}, {0.5f, 0});
    Layout();
    RectOf(bar).SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(RectOf(bar).GetRect().width, 300);
    EXPECT_FLOAT_EQ(RectOf(bar).SizeDelta().x, -200);  // 500 from the anchors, 200 less
}

// One screen size and matching rule with the scale they should give for a 1080 × 1920 reference.
// The match value weighs width (0) against height (1); the Expand and Shrink rows leave it at 0.
struct ScalerCase {
    int width, height;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float expectedScale;
};

// The scale comes from two ratios, screen width over 1080 and screen height over 1920. At 2160 ×
// 960 these are 2 and 0.5: Expand takes the smaller, so the whole reference area still fits, and
// Shrink takes the larger.
TEST_F(LayoutTests, CanvasScalesFromItsReferenceResolutionAndCoversTheScreen) {
    SceneObject& canvas = MakeCanvas();
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    const ScalerCase cases[] = {
        {540, 960, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 0.5f},
        {1080, 960, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 0.5f},
        // Halfway between a width ratio of 2 and a height ratio of 0.5 on the logarithmic scale: 1.
        {2160, 960, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.0f},
        {2160, 960, CanvasScaler::ScreenMatchMode::Expand, 0, 0.5f},
        {2160, 960, CanvasScaler::ScreenMatchMode::Shrink, 0, 2.0f},
    };
    // The cases share one scaler, so the mode and the match value are both set again on every
    // turn.
    for (const ScalerCase& c : cases) {
        Screen().SetSize(c.width, c.height);
        scaler.SetMatchMode(c.mode);
        scaler.SetMatchWidthOrHeight(c.match);
        Layout();
        const Canvas& root = *canvas.GetComponent<Canvas>();
        EXPECT_NEAR(root.ScaleFactor(), c.expectedScale, 1e-4f) << c.width << "x" << c.height;
        // World corners are in screen pixels, so the canvas must reach from (0, 0) to the full
        // screen size whatever its scale is.
        const auto corners = RectOf(canvas).GetWorldCorners();
        EXPECT_NEAR(corners[0].x, 0, 1e-2f);
        EXPECT_NEAR(corners[0].y, 0, 1e-2f);
        EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 1e-2f);
        // The canvas's own units shrink or grow against the scale: 2160 pixels are 4320 units at
        // scale 0.5 and 1080 units at scale 2.
        EXPECT_NEAR(RectOf(canvas).GetRect().width, static_cast<float>(c.width) / c.expectedScale, 1e-2f);
    }
}

// Padding is given as left, right, top, bottom. The inner width is 300 - 10 - 20 = 270, and the
// first row starts 30 down. Each next row starts after the previous height plus 5, so B is at 30 +
// 100 + 5 = 135.
TEST_F(LayoutTests, VerticalGroupStacksChildrenWithPaddingSpacingAndAlignment) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& list = Container(canvas, {300, 1000});
    auto& group = list.AddComponent<VerticalLayoutGroup>();
    group.SetPadding({10, 20, 30, 40});
    group.SetSpacing(5);
    // Keeps the rows at their preferred heights. The group prefers 255 of its 1000 units, and the
    // other 745 have to stay empty for the alignment check below to mean anything.
    group.SetChildForceExpandHeight(false);
    SceneObject& a = Element(list, "A", -1, -1, -1, -1, 100);
    SceneObject& b = Element(list, "B", -1, -1, -1, -1, 50);
    SceneObject& c = Element(list, "C", -1, -1, -1, -1, 25);
    Layout();
    // Widths fill the inner width (forced to expand); heights are the preferred ones from the top.
    EXPECT_PLACED(a, 10, 30, 270, 100);
    EXPECT_PLACED(b, 10, 135, 270, 50);
    EXPECT_PLACED(c, 10, 190, 270, 25);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(RectOf(list)), 70 + 175 + 10);

    // The rows and their gaps take 185, so aligned to the bottom they start at 1000 - 40 - 185 =
    // 775. C follows at 775 + 105 + 55 = 935.
    group.SetChildAlignment(TextAnchor::LowerCenter);
    Layout();
    EXPECT_PLACED(a, 10, 775, 270, 100);
    EXPECT_PLACED(c, 10, 935, 270, 25);

    // Without control of the widths the children keep theirs and are centred in the inner width.
    group.SetChildControlWidth(false);
    group.SetChildForceExpandWidth(false);
    // With width control off, the group reads the child's own width from here. Its height is still
    // controlled and comes from the preferred 100.
    RectOf(a).SetSizeDelta({100, 100});
    Layout();
    EXPECT_PLACED(a, 10 + (270 - 100) / 2.0f, 775, 100, 100);
}

// Above the preferred total, surplus is shared by flexible size: B gets 180 × 1/4 = 45 and C gets
// 135. Below it, children move from preferred toward minimum by a common fraction, here (220 -
// 120) / (320 - 120) = 0.5. C states no minimum, so it falls to 50 while A and B fall to 75.
TEST_F(LayoutTests, HorizontalGroupSharesSurplusByFlexibleSizesAndShrinksTowardMinimums) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& row = Container(canvas, {500, 80});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.SetSpacing(10);
    group.SetChildForceExpandWidth(false);
    SceneObject& a = Element(row, "A", 50, 100, 0);
    SceneObject& b = Element(row, "B", 50, 100, 1);
    SceneObject& c = Element(row, "C", -1, 100, 3);
    Layout();
    // 180 left over after the preferred sizes and the spacing, shared 0 : 1 : 3.
    EXPECT_PLACED(a, 0, 0, 100, 80);
    EXPECT_PLACED(b, 110, 0, 145, 80);
    EXPECT_PLACED(c, 265, 0, 235, 80);

    // Halfway between the minimum (120) and preferred (320) totals every child is halfway too.
    RectOf(row).SetSizeDelta({220, 80});
    Layout();
    EXPECT_PLACED(a, 0, 0, 75, 80);
    EXPECT_PLACED(b, 85, 0, 75, 80);
    EXPECT_PLACED(c, 170, 0, 50, 80);
}

// Only the order is turned round. The row still starts at the left edge, and the 150 units left
// over stay on the right.
TEST_F(LayoutTests, ReverseArrangementPlacesTheLastChildFirst) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& row = Container(canvas, {300, 50});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.SetChildForceExpandWidth(false);
    group.SetReverseArrangement(true);
    SceneObject& a = Element(row, "A", -1, 100, -1);
    SceneObject& b = Element(row, "B", -1, 50, -1);
    Layout();
    EXPECT_PLACED(b, 0, 0, 50, 50);
    EXPECT_PLACED(a, 50, 0, 100, 50);
}

// Cells repeat every 110 across and 55 down (size plus spacing), starting after the padding of 10
// and 20. Cell 4 is in column 1 of row 1, at (120, 75).
TEST_F(LayoutTests, GridPlacesCellsByConstraintStartCornerAndAlignment) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& grid = Container(canvas, {400, 300});
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.SetPadding({10, 0, 20, 0});
    layout.SetCellSize({100, 50});
    layout.SetSpacing({10, 5});
    layout.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(3);
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&Child(grid, "Cell" + std::to_string(i)));
    Layout();
    for (int i = 0; i < 7; ++i) {
        EXPECT_PLACED(*cells[i], 10 + 110.0f * (i % 3), 20 + 55.0f * (i / 3), 100, 50);
    }
    // Three rows: 20 of padding, 3 × 50 and 2 × 5 between.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(RectOf(grid)), 180);

    // The start corner mirrors the cell indices on both axes. Cell 0 moves to the last column and
    // row, while cell 6, alone in its line, goes to the last column of the top row.
    layout.SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    Layout();
    EXPECT_PLACED(*cells[0], 10 + 110.0f * 2, 20 + 55.0f * 2, 100, 50);
    EXPECT_PLACED(*cells[6], 10 + 110.0f * 2, 20, 100, 50);

    // Filling columns first, centred: 3 rows of 3 cells × 3 columns wide in the middle.
    layout.SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
    layout.SetStartAxis(GridLayoutGroup::Axis::Vertical);
    // The constraint count of 3 set earlier stays in force and now counts rows. Seven cells then
    // need three columns, so the block is 3 × 100 + 2 × 10 = 320 wide and 3 × 50 + 2 × 5 = 160
    // high.
    layout.SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    Layout();
    // Half of the free space inside the padding goes before the block: 35 of 70 across and 60 of
    // 120 down, giving (45, 80).
    const float left = 10 + (400 - 10 - 320) * 0.5f;
    const float top = 20 + (300 - 20 - 160) * 0.5f;
    EXPECT_PLACED(*cells[0], left, top, 100, 50);
    EXPECT_PLACED(*cells[1], left, top + 55, 100, 50);
    EXPECT_PLACED(*cells[3], left + 110, top, 100, 50);
}

// No constraint is set, so the column count follows from the width. The fourth cell shows it: with
// three columns it opens the second row, with two it ends that row.
TEST_F(LayoutTests, FlexibleGridFitsAsManyColumnsAsTheWidthHolds) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& grid = Container(canvas, {350, 500});
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.SetCellSize({100, 100});
    for (int i = 0; i < 5; ++i) Child(grid, "Cell" + std::to_string(i));
    Layout();
    EXPECT_PLACED(grid.GetChild(3), 0, 100, 100, 100);  // 3 columns fit in 350
    RectOf(grid).SetSizeDelta({200, 500});
    Layout();
    EXPECT_PLACED(grid.GetChild(3), 100, 100, 100, 100);  // 2 columns now
}

// The fitter writes the group's preferred height into the content's own rectangle: two rows and
// one gap give 210, a third row adds 110. Only the vertical fit is set, so the width still comes
// from the anchors stretched over the canvas.
TEST_F(LayoutTests, ContentSizeFitterFollowsItsGroupAsChildrenComeAndGo) {
    SceneObject& canvas = MakeCanvas();
    // The content of a scroll list: stretched across, anchored at the top, as tall as its rows.
    SceneObject& content = Child(canvas, "Content", {0, 0}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1});
    auto& group = content.AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(10);
    group.SetChildForceExpandHeight(false);
    content.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Element(content, "Row0", -1, -1, -1, -1, 100);
    Element(content, "Row1", -1, -1, -1, -1, 100);
    Layout();
    EXPECT_FLOAT_EQ(RectOf(content).GetRect().height, 210);
    EXPECT_FLOAT_EQ(RectOf(content).GetRect().width, 1000);

    Element(content, "Row2", -1, -1, -1, -1, 100);
    Layout();
    EXPECT_FLOAT_EQ(RectOf(content).GetRect().height, 320);

    // A plain child, switched off later with no UI component of its own to tell anyone.
    SceneObject& spacer = Child(content, "Spacer", {10, 40});
    Layout();
    EXPECT_FLOAT_EQ(RectOf(content).GetRect().height, 320 + 10);  // a child of min 0 and spacing 10
    // Switching the object off must by itself mark the content for layout, and the gap has to go
    // along with the child.
    spacer.SetActive(false);
    Layout();
    EXPECT_FLOAT_EQ(RectOf(content).GetRect().height, 320);
}

// The two children state no sizes and share the width evenly through forced expansion. Nothing in
// the tree is touched between the passes, so the second result can only come from the change of
// screen width.
TEST_F(LayoutTests, ScreenSizeChangeLaysOutStretchedGroupsAgain) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& bar = Child(canvas, "Bar", {0, 100}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1});
    bar.AddComponent<HorizontalLayoutGroup>();
    SceneObject& left = Child(bar, "Left");
    SceneObject& right = Child(bar, "Right");
    Layout();
    EXPECT_PLACED(right, 500, 0, 500, 100);
    Screen().SetSize(600, 2000);
    Layout();
    EXPECT_PLACED(left, 0, 0, 300, 100);
    EXPECT_PLACED(right, 300, 0, 300, 100);
}

// The holder has no group, so the column doesn't arrange the row's cells. The row can only be
// right once the column has given the holder its width: 400 makes two cells of 200, and 800 makes
// two of 400. A single Layout() call must get both steps done in that order.
TEST_F(LayoutTests, NestedRootUnderAPlainContainerIsLaidOutInTheSameStage) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& column = Container(canvas, {400, 600});
    column.AddComponent<VerticalLayoutGroup>().SetChildForceExpandHeight(false);
    SceneObject& holder = Element(column, "Holder", -1, -1, -1, -1, 200);
    // A plain stretched child whose row layout is a root of its own.
    SceneObject& row = Child(holder, "Row", {0, 0}, {0, 0}, {0, 0}, {1, 1});
    row.AddComponent<HorizontalLayoutGroup>();
    SceneObject& cell = Child(row, "Cell");
    Child(row, "Other");
    Layout();
    EXPECT_PLACED(cell, 0, 0, 200, 200);
    RectOf(column).SetSizeDelta({800, 600});
    Layout();
    EXPECT_PLACED(cell, 0, 0, 400, 200);
}

// The list is laid out while empty, then filled. No Layout() follows the new children, so the
// immediate rebuild alone has to size and place them.
TEST_F(LayoutTests, ImmediateRebuildPlacesChildrenWithoutWaitingForTheStage) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& list = Container(canvas, {200, 400});
    list.AddComponent<VerticalLayoutGroup>().SetChildForceExpandHeight(false);
    Layout();
    SceneObject& a = Element(list, "A", -1, -1, -1, -1, 30);
    SceneObject& b = Element(list, "B", -1, -1, -1, -1, 30);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(list));
    EXPECT_PLACED(a, 0, 0, 200, 30);
    EXPECT_PLACED(b, 0, 30, 200, 30);
}

// The icon's x shows which siblings count: at 100 only A lies before it. Counting the floating
// child or the inactive one would push it to 200 or further.
TEST_F(LayoutTests, IgnoredAndInactiveChildrenAreLeftOutAndPriorityDecidesSizes) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& row = Container(canvas, {600, 50});
    row.AddComponent<HorizontalLayoutGroup>().SetChildForceExpandWidth(false);
    SceneObject& a = Element(row, "A", -1, 100, -1);
    SceneObject& floating = Element(row, "Floating", -1, 100, -1);
    floating.GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    SceneObject& off = Element(row, "Off", -1, 100, -1);
    off.SetActive(false);
    // An image of a 64-pixel sprite reports 64; its layout element at priority 1 overrides it.
    SceneObject& icon = Child(row, "Icon");
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "Icon64";
    sprite->texture = "Icons.png";
    sprite->rect = {0, 0, 64, 64};
    icon.AddComponent<Image>().SetSprite(SpritePtr(sprite));
    Layout();
    EXPECT_PLACED(icon, 100, 0, 64, 50);
    // Only the preferred width is stated here. It replaces the image's 64 instead of adding to it,
    // and the icon's position stays the same.
    icon.AddComponent<LayoutElement>().SetPreferredWidth(80);
    Layout();
    EXPECT_PLACED(a, 0, 0, 100, 50);
    EXPECT_PLACED(icon, 100, 0, 80, 50);
}
