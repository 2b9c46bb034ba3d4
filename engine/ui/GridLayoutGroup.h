#pragma once

#include <cstdint>
#include <string_view>

#include "engine/serialization/EnumNames.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places the layout children in a grid of equal cells, from a start corner, filling rows (horizontal
// start axis) or columns first. The number of columns fits the width (Flexible) or is fixed by a
// constraint; the grid as a whole sits in the rectangle by the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    static constexpr std::string_view TypeName = "GridLayoutGroup";

    enum class Corner : std::uint8_t { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis : std::uint8_t { Horizontal = 0, Vertical = 1 };
    enum class Constraint : std::uint8_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { SetProperty(_startCorner, corner); }
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis) { SetProperty(_startAxis, axis); }
    const Vector2& CellSize() const { return _cellSize; }
    void SetCellSize(const Vector2& size) { SetProperty(_cellSize, size); }
    const Vector2& Spacing() const { return _spacing; }
    void SetSpacing(const Vector2& spacing) { SetProperty(_spacing, spacing); }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { SetProperty(_constraint, constraint); }
    // Columns (FixedColumnCount) or rows (FixedRowCount); at least 1.
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { SetProperty(_constraintCount, count < 1 ? 1 : count); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    template <class V>
    void Visit(V& v) {
        LayoutGroup::Visit(v);
        v("startCorner", _startCorner);
        v("startAxis", _startAxis);
        v("cellSize", _cellSize);
        v("spacing", _spacing);
        v("constraint", _constraint);
        v("constraintCount", _constraintCount);
    }

private:
    void SetCellsAlongAxis(int axis);

    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Vector2 _cellSize{100, 100};
    Vector2 _spacing{0, 0};
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};
ENGINE_ENUM_NAMES(GridLayoutGroup::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
ENGINE_ENUM_NAMES(GridLayoutGroup::Axis, Horizontal, Vertical)
ENGINE_ENUM_NAMES(GridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount)

}  // namespace engine
