/*
 * Checks where two grid layout groups put their children and what row count, cell size and
 * preferred height they report. Each test builds a container of known size under its own canvas,
 * adds numbered cells and runs one frame, in which the layout is done. Positions are then read as
 * insets from the container's top left corner, so the expected numbers follow from cell size,
 * spacing and index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/UI/Framework/Idle/Elements/CustomGridLayoutGroup.h"
#include "game/UI/Framework/Idle/Elements/FlexibleLayoutGroup.h"
#include "tests/game/Utils/Support/LogCapture.h"
#include "tests/support/HeadlessWorld.h"

using Grid = game::CustomGridLayoutGroup;

namespace layout_tests {

struct GridCase {
    std::string name;
    Grid::Alignment alignment;
    engine::TextAnchor anchor;
    int children;
    // The first cells up to this count stay active and the rest are switched off, so the checked
    // child must have a lower index.
    int active;
    int child;  // the child whose place is checked
    engine::Vector2 place;
    // Counts every child, active or not, while the height covers just the rows that the active
    // children fill.
    int rows;
    float height;
};

// Left and top insets of a child placed by a layout group (its anchors at the container's top-left).
engine::Vector2 Inset(const engine::RectTransform& child) {
    return {child.AnchoredPosition().x - child.SizeDelta().x * child.Pivot().x,
            -(child.AnchoredPosition().y + child.SizeDelta().y * (1 - child.Pivot().y))};
}

}  // namespace layout_tests

using namespace layout_tests;

class LayoutGroupsTests : public ::testing::Test {
protected:
    engine::SceneObject& Container(engine::Vector2 size) {
        engine::SceneObject& canvas = engine::SceneObject::Create("Canvas");
        canvas.AddRectTransform();
        canvas.AddComponent<engine::Canvas>();
        engine::SceneObject& container = engine::SceneObject::Create("Grid", &canvas.GetTransform());
        container.AddRectTransform().SetSizeDelta(size);
        return container;
    }
    std::vector<engine::RectTransform*> Children(engine::SceneObject& container, int count, int active) {
        std::vector<engine::RectTransform*> children;
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& child =
                engine::SceneObject::Create("Cell" + std::to_string(i), &container.GetTransform());
            children.push_back(&child.AddRectTransform());
            if (i >= active) child.SetActive(false);
        }
        return children;
    }

    testing_support::HeadlessWorld world;
};

TEST_F(LayoutGroupsTests, TheFixedColumnGridPlacesItsActiveChildrenAndCountsEveryChildInItsRows) {
    // With 3 columns, 100 by 50 cells and gaps of 10 and 5, columns start 110 apart and rows 55
    // apart. Child 4 is in column 1, row 1, so at (110, 55); filled by columns, child 6 opens
    // column 2 at (220, 0). Seven children need 3 rows, 3 * 50 + 2 * 5 = 160 high. Centred, a lone
    // last cell starts at (400 - 100) / 2 = 150. Ten children with 4 active count 4 rows but are 2
    // * 50 + 5 = 105 high.
    const std::vector<GridCase> cases = {
        {"upper left",
         Grid::Alignment::Horizontal,
         engine::TextAnchor::UpperLeft,
         7,
         7,
         4,
         {110, 55},
         3,
         160},
        {"centred last row",
         Grid::Alignment::Horizontal,
         engine::TextAnchor::UpperCenter,
         7,
         7,
         6,
         {150, 110},
         3,
         160},
        {"centred full row",
         Grid::Alignment::Horizontal,
         engine::TextAnchor::UpperCenter,
         7,
         7,
         4,
         {150, 55},
         3,
         160},
        {"filled by columns",
         Grid::Alignment::Vertical,
         engine::TextAnchor::UpperLeft,
         7,
         7,
         4,
         {110, 55},
         3,
         160},
        {"filled by columns, last",
         Grid::Alignment::Vertical,
         engine::TextAnchor::UpperLeft,
         7,
         7,
         6,
         {220, 0},
         3,
         160},
        {"inactive children",
         Grid::Alignment::Horizontal,
         engine::TextAnchor::UpperLeft,
         10,
         4,
         3,
         {0, 55},
         4,
         105},
    };
    for (const GridCase& c : cases) {
        engine::SceneObject& container = Container({400, 300});
        auto& grid = container.AddComponent<Grid>();
        grid.FitType = Grid::FitElements::FixedColumns;
        grid.Columns = 3;
        grid.CellSize = {100, 50};
        grid.Spacing = {10, 5};
        grid.AlignmentType = c.alignment;
        grid.SetChildAlignment(c.anchor);
        std::vector<engine::RectTransform*> children = Children(container, c.children, c.active);
        world.Frames(1);
        EXPECT_EQ(grid.Rows, c.rows) << c.name;
        EXPECT_EQ(Inset(*children[static_cast<std::size_t>(c.child)]), c.place) << c.name;
        EXPECT_FLOAT_EQ(grid.PreferredHeight(), c.height) << c.name;
        EXPECT_EQ(children[static_cast<std::size_t>(c.child)]->SizeDelta(), engine::Vector2(100, 50))
            << c.name;
    }
}

TEST_F(LayoutGroupsTests, TheCentredGridStartsAFullRowAtTheCentredOffset) {
    engine::SceneObject& container = Container({400, 300});
    auto& grid = container.AddComponent<Grid>();
    grid.Columns = 3;
    grid.CellSize = {100, 50};
    grid.Spacing = {10, 5};
    grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
    std::vector<engine::RectTransform*> children = Children(container, 7, 7);
    world.Frames(1);
    // A full row is 3 * 100 + 2 * 10 = 320 wide, which leaves (400 - 320) / 2 = 40 on the left.
    // Children 0 and 3 open the first two rows, so both start there.
    EXPECT_FLOAT_EQ(Inset(*children[0]).x, 40);
    EXPECT_FLOAT_EQ(Inset(*children[3]).x, 40);
}

TEST_F(LayoutGroupsTests, AGridWithoutColumnsFailsAtStartNamingItsObject) {
    game::test::LogCapture log;
    engine::SceneObject& container = Container({400, 300});
    // Kept inactive until the column count is 0 and the children exist, so the grid first starts
    // with the bad value.
    container.SetActive(false);
    auto& grid = container.AddComponent<Grid>();
    grid.Columns = 0;
    Children(container, 3, 3);
    container.SetActive(true);
    world.Frames(1);
    bool named = false;
    // Searches all entries for a part of the text, so other messages or added context do not
    // matter. The leading Grid is the name that Container gives its object.
    for (const auto& entry : log.Entries())
        named |= entry.message.find("Grid: a grid needs at least 1 column") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(LayoutGroupsTests, TheFlexibleGridFitsItsColumnsToItsWidthAndCentresTheLastRow) {
    engine::SceneObject& container = Container({500, 300});
    auto& grid = container.AddComponent<game::FlexibleLayoutGroup>();
    std::vector<engine::RectTransform*> children = Children(container, 12, 12);
    world.Frames(1);
    EXPECT_EQ(grid.Columns, 5);
    EXPECT_EQ(grid.Rows, 3);
    EXPECT_EQ(grid.CellSize, engine::Vector2(100, 100));
    // Five columns of 100 fill the width of 500. The last row holds 2 of the 12 children, 200
    // wide, so it starts at (500 - 200) / 2 = 150, its second cell at 250, and both lie 2 * 100 =
    // 200 down.
    EXPECT_FLOAT_EQ(Inset(*children[10]).x, 150);
    EXPECT_FLOAT_EQ(Inset(*children[11]).x, 250);
    EXPECT_FLOAT_EQ(Inset(*children[11]).y, 200);

    engine::SceneObject& few = Container({500, 300});
    auto& two = few.AddComponent<game::FlexibleLayoutGroup>();
    two.ScaleChildren = false;
    Children(few, 2, 2);
    world.Frames(1);
    // The same width gave 5 columns to 12 children, so here the number of children sets the limit.
    EXPECT_EQ(two.Columns, 2) << "never more columns than children";
}
