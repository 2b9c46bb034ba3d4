/*
 * Lays children out in a grid of equal cells. The two Calculate methods report the space the grid
 * wants, and the two SetLayout methods then place the children through SetCellsAlongAxis. The
 * horizontal pass only sets anchors and sizes; the vertical pass works out the grid and positions
 * both axes, because a flexible grid needs the final width and height. Horizontal steps must
 * therefore come before vertical ones.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/scene/RectTransform.h"

namespace engine {
namespace {

// Rounds up for counts of zero or more: 7 children in rows of 3 need (7 + 3 - 1) / 3 = 3 rows.
int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base call comes before the children are counted; the vertical calculation makes no such
    // call and uses the list as it stands.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    const int constraint = std::max(1, _constraintCount);
    int minColumns;
    int preferredColumns;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraint;
    } else if (_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraint);
    } else {
        minColumns = 1;
        // Without a constraint the preferred shape is close to a square: 7 children give
        // ceil(2.65) = 3 columns, while the minimum stays at one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const auto padding = static_cast<float>(Padding().Horizontal());
    // Each column is counted with a spacing and the last one is taken off again. Three columns of
    // 100 with spacing 10 and padding 20 need 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(
        padding + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
        padding + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    const int constraint = std::max(1, _constraintCount);
    int minRows;
    if (_constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraint);
    } else if (_constraint == Constraint::FixedRowCount) {
        minRows = constraint;
    } else {
        // Reads the width as already laid out, so the height follows from how many columns really
        // fit.
        const float width = GetRectTransform().GetRect().width;
        // One spacing is added because n columns have n - 1 gaps: width 340, padding 20, cell 100
        // and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps a rounding error from losing
        // a column that just fits, and at least one column is assumed.
        const int columns = std::max(
            1, static_cast<int>(
                   std::floor((width - static_cast<float>(Padding().Horizontal()) + _spacing.x + 0.001f) /
                              (_cellSize.x + _spacing.x))));
        minRows = CeilDiv(count, columns);
    }
    const float space = static_cast<float>(Padding().Vertical()) +
                        (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first, so that children laid out in the horizontal pass see their width.
        for (RectTransform* child : children) {
            const Vector2 topLeft{0, 1};
            // Each value is compared first, so a child that is already right is not written to.
            if (child->AnchorMin() != topLeft) child->SetAnchorMin(topLeft);
            if (child->AnchorMax() != topLeft) child->SetAnchorMax(topLeft);
            if (child->SizeDelta() != _cellSize) child->SetSizeDelta(_cellSize);
        }
        return;
    }
    // Must come before the clamps below, whose upper bound of `count` may not be less than 1.
    if (count == 0) return;
    const Rect rect = GetRectTransform().GetRect();
    const int constraint = std::max(1, _constraintCount);
    int cellsX = 1;
    int cellsY = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        cellsX = constraint;
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (_constraint == Constraint::FixedRowCount) {
        cellsY = constraint;
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        auto fit = [](float size, float padding, float cell, float spacing) {
            if (cell + spacing <= 0) return INT_MAX;
            return std::max(
                1, static_cast<int>(std::floor((size - padding + spacing + 0.001f) / (cell + spacing))));
        };
        cellsX = fit(rect.width, static_cast<float>(Padding().Horizontal()), _cellSize.x, _spacing.x);
        cellsY = fit(rect.height, static_cast<float>(Padding().Vertical()), _cellSize.y, _spacing.y);
    }
    // The corner's value holds two flags: odd values mirror the columns, and values of 2 or more
    // mirror the rows, so 3 mirrors both.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int perMainAxis;
    int actualX;
    int actualY;
    if (_startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts only cells in use, so alignment goes by the visible block: 2 children in a
        // 5-column grid give actualX = 2.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    // Gaps lie only between cells and padding is left out: 3 columns of 100 with spacing 10 take
    // 320.
    const Vector2 required{
        static_cast<float>(actualX) * _cellSize.x + static_cast<float>(actualX - 1) * _spacing.x,
        static_cast<float>(actualY) * _cellSize.y + static_cast<float>(actualY - 1) * _spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x;
        int y;
        // Children fill the main axis first. With 3 per line, child 5 goes to column 2, row 1 when
        // starting horizontally, and to column 1, row 2 when starting vertically.
        if (_startAxis == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrored within the used block, so of 3 columns the first child takes column 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(x),
                          _cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(y),
                          _cellSize.y);
    }
}

}  // namespace engine
