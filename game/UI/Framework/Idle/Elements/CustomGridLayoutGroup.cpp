/*
 * Places cells of one size on a grid and reports the height that the active children need. Awake
 * rejects a fixed count below 1. A size change runs the base class's horizontal step and then
 * CalculateLayoutInputVertical, which derives the free count, positions the children and reports
 * the height, in that order.
 */
#include "game/UI/Framework/Idle/Elements/CustomGridLayoutGroup.h"

#include <cmath>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextAnchor.h"

namespace game {

namespace {

// Rounds up, so a partly filled line counts as a whole one: 7 children in lines of 3 give (7 + 2)
// / 3 = 3. A `per` below 1 gives 0 instead of a division by zero.
int CeilDiv(int count, int per) {
    return per > 0 ? (count + per - 1) / per : 0;
}

}  // namespace

void CustomGridLayoutGroup::Awake() {
    if (!Valid()) {
        throw engine::InvalidOperationException(
            Name() + ": a grid needs at least 1 " +
            (FitType == FitElements::FixedColumns ? std::string("column") : std::string("row")));
    }
}

void CustomGridLayoutGroup::OnRectTransformDimensionsChange() {
    engine::LayoutGroup::OnRectTransformDimensionsChange();
    engine::LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateLayoutInputVertical();
}

void CustomGridLayoutGroup::CalculateLayoutInputVertical() {
    if (!Valid()) return;
    const std::vector<engine::RectTransform*>& children = RectChildren();
    const engine::SceneObject& object = GetObject();
    const int m = static_cast<int>(children.size());
    const int n = object.ChildCount();
    // Only the free count is overwritten; the fixed one stays as the input of the next pass. With
    // 4 fixed columns, 10 children give 3 rows.
    if (FitType == FitElements::FixedColumns) {
        Rows = CeilDiv(n, Columns);
    } else {
        Columns = CeilDiv(n, Rows);
    }
    const engine::RectTransform& rect = GetRectTransform();
    const float width = rect.SizeDelta().x;
    const float height = rect.SizeDelta().y;
    const engine::RectOffset& padding = Padding();
    // Anchor values run left to right within a row and then downwards, so value 5 gives column 2
    // and row 1: the right edge at middle height.
    const int column = static_cast<int>(ChildAlignment()) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(ChildAlignment()) / 3;     // 0 upper, 1 middle, 2 lower
    const bool fixedColumns = FitType == FitElements::FixedColumns;
    for (int i = 0; i < m; ++i) {
        int r, c;
        // With 3 fixed columns, child 4 lands in row 1, column 1.
        if (AlignmentType == Alignment::Horizontal) {
            const int per = fixedColumns ? Columns : Rows;
            r = per > 0 ? i / per : 0;
            c = per > 0 ? i % per : 0;
        } else {
            // Filling downwards swaps quotient and remainder: 7 children in 3 fixed columns make 3
            // rows, so child 5 lands in row 2, column 1.
            const int per = fixedColumns ? Rows : Columns;
            r = per > 0 ? i % per : 0;
            c = per > 0 ? i / per : 0;
        }
        float x;
        if (column == 1) {
            // The number of cells the row is centred by. With 7 active children filled across 3
            // columns, row 2 holds 7 - 2 * 3 = 1 cell; at width 320, cell width 100 and spacing 10
            // it starts at 110, while full rows start at 0.
            const int k = Rows == 1 ? m : (r == Rows - 1 ? m - r * Columns : Columns);
            x = (width - (CellSize.x * static_cast<float>(k) + Spacing.x * static_cast<float>(k - 1))) / 2 +
                (CellSize.x + Spacing.x) * static_cast<float>(c);
        } else if (column == 2) {
            // Measured from the right edge, so column 0 is the rightmost and higher columns run to
            // the left.
            x = width - (CellSize.x + Spacing.x) * static_cast<float>(c) - CellSize.x -
                static_cast<float>(padding.right);
        } else {
            x = static_cast<float>(padding.left) + (CellSize.x + Spacing.x) * static_cast<float>(c);
        }
        float y;
        if (row == 1) {
            y = height / 2 -
                (CellSize.y * static_cast<float>(Rows) + Spacing.y * static_cast<float>(Rows - 1)) / 2 +
                (CellSize.y + Spacing.y) * static_cast<float>(r);
        } else if (row == 2) {
            // Measured from the bottom edge, so row 0 is the lowest.
            y = height - (CellSize.y + Spacing.y) * static_cast<float>(r) - CellSize.y -
                static_cast<float>(padding.bottom);
        } else {
            y = static_cast<float>(padding.top) + (CellSize.y + Spacing.y) * static_cast<float>(r);
        }
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0, x, CellSize.x);
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1, y, CellSize.y);
    }
    int active = 0;
    for (int i = 0; i < n; ++i) active += object.GetChild(i).ActiveSelf() ? 1 : 0;
    if (active < 1 || Columns < 1) return;
    // Counted anew from the active children: 4 active ones in 3 columns need 2 rows, which with
    // cells 100 high, spacing 10 and no padding makes a height of 210.
    const int rows = CeilDiv(active, Columns);
    const float total = CellSize.y * static_cast<float>(rows) +
                        static_cast<float>(padding.top + padding.bottom) +
                        Spacing.y * static_cast<float>(rows - 1);
    SetLayoutInputForAxis(total, total, -1, 1);
}

}  // namespace game
