#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace game {

// A grid that takes as many columns as fit its width (never more than its children, never fewer than
// `MinColumns`), optionally scales its cells to fill the space (keeping the ratio of `MaxCellSize` when
// both its components are positive) and centres every row, the last one included. It reports no size
// to the layout above.
class FlexibleLayoutGroup : public engine::LayoutGroup {
public:
    static constexpr std::string_view TypeName = "FlexibleLayoutGroup";

    int MinColumns = 1;
    engine::Vector2 Spacing{0.0f};
    engine::Vector2 CellSize{100.0f, 100.0f};
    bool ScaleChildren = true;
    engine::Vector2 MaxCellSize{200.0f, 200.0f};
    int Columns = 0;
    int Rows = 0;

    // Fails, naming the object, when `MinColumns` is below 1.
    void Awake() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override;

    template <class V>
    void Visit(V& v) {
        engine::LayoutGroup::Visit(v);
        v("MinColumns", MinColumns);
        v("Spacing", Spacing);
        v("CellSize", CellSize);
        v("ScaleChildren", ScaleChildren);
        v("MaxCellSize", MaxCellSize);
    }

private:
    void Recompute();
};

}  // namespace game
