/*
 * Fits a grid into the current rectangle, taking the column count from the width and the number of
 * active children. A change of size or of the child list goes through Recompute, which runs the
 * base class's horizontal step and then the vertical one, where the cells are placed. `CellSize`
 * is an input of the column count and, with `ScaleChildren`, also a result of the pass.
 */
#include "game/UI/Framework/Idle/Elements/FlexibleLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace game {

void FlexibleLayoutGroup::Awake() {
    if (MinColumns < 1) throw engine::InvalidOperationException(Name() + ": a grid needs at least 1 column");
}

void FlexibleLayoutGroup::OnRectTransformDimensionsChange() {
    engine::LayoutGroup::OnRectTransformDimensionsChange();
    Recompute();
}

void FlexibleLayoutGroup::OnTransformChildrenChanged() {
    engine::LayoutGroup::OnTransformChildrenChanged();
    Recompute();
}

void FlexibleLayoutGroup::Recompute() {
    engine::LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateLayoutInputVertical();
}

void FlexibleLayoutGroup::CalculateLayoutInputVertical() {
    // `Columns` is a divisor below, and the clamp to `MinColumns` keeps it at 1 or more only if
    // `MinColumns` is at least 1 itself.
    if (MinColumns < 1) return;
    const std::vector<engine::RectTransform*>& children = RectChildren();
    const int m = static_cast<int>(children.size());
    int active = 0;
    for (const engine::RectTransform* child : children) active += child->GetObject().ActiveSelf() ? 1 : 0;
    if (active == 0) return;
    const engine::Rect rect = GetRectTransform().GetRect();
    const engine::RectOffset& padding = Padding();
    const float width = rect.width - static_cast<float>(padding.left + padding.right);
    const float height = rect.height;
    // A row of n cells has only n - 1 gaps, so one spacing is added to the width before dividing:
    // width 430, cells of 100 and spacing 10 give 440 / 110 = 4.
    const int fit = static_cast<int>(std::floor((width + Spacing.x) / (Spacing.x + CellSize.x)));
    // The minimum wins over the number of children: if 4 columns fit and 2 children are active, a
    // minimum of 1 gives 2 columns and a minimum of 3 gives 3.
    Columns = std::max(MinColumns, std::min(active, std::max(MinColumns, fit)));
    Rows = (active + Columns - 1) / Columns;
    if (ScaleChildren) {
        const float cw = (width - Spacing.x * static_cast<float>(Columns - 1)) / static_cast<float>(Columns);
        const float ch = (height - static_cast<float>(padding.top + padding.bottom) -
                          Spacing.y * static_cast<float>(Rows - 1)) /
                         static_cast<float>(Rows);
        if (MaxCellSize.x > 0 && MaxCellSize.y > 0) {
            const float q = MaxCellSize.x / MaxCellSize.y;
            // Each side is also limited by the room on the other axis, which keeps the ratio: with
            // 150 by 60 available and a maximum of 200 by 100, q is 2 and the cell becomes 120 by
            // 60.
            CellSize = {std::min({cw, ch * q, MaxCellSize.x}), std::min({ch, cw / q, MaxCellSize.y})};
        } else {
            // A maximum of zero or less leaves its axis unlimited.
            CellSize = {MaxCellSize.x > 0 ? std::min(cw, MaxCellSize.x) : cw,
                        MaxCellSize.y > 0 ? std::min(ch, MaxCellSize.y) : ch};
        }
    }
    for (int i = 0; i < m; ++i) {
        const int row = i / Columns;
        const int column = i % Columns;
        int k = Columns;
        // The last row is centred by its own count: 7 children in 3 columns leave 1, while a
        // remainder of 0 means that the row is full.
        if (row == Rows - 1) k = m % Columns == 0 ? Columns : m % Columns;
        const float x =
            (rect.width - (CellSize.x * static_cast<float>(k) + Spacing.x * static_cast<float>(k - 1))) / 2 +
            static_cast<float>(padding.left) + (CellSize.x + Spacing.x) * static_cast<float>(column);
        const float y = static_cast<float>(padding.top) + (CellSize.y + Spacing.y) * static_cast<float>(row);
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0, x, CellSize.x);
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1, y, CellSize.y);
    }
}

}  // namespace game
