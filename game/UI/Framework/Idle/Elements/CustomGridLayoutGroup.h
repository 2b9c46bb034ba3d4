#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/serialization/EnumNames.h"
#include "engine/ui/LayoutGroup.h"

namespace game {

// A grid with a fixed number of columns or of rows, filled row by row or column by column, whose
// height follows the rows of its active children. The count of rows or columns it computes counts the
// inactive children too. All the work is done while the vertical input is computed (and at once when
// its size changes); the two layout steps do nothing.
class CustomGridLayoutGroup : public engine::LayoutGroup {
public:
    static constexpr std::string_view TypeName = "CustomGridLayoutGroup";

    enum class Alignment : std::int32_t { Horizontal = 0, Vertical = 1 };
    enum class FitElements : std::int32_t { FixedRows = 0, FixedColumns = 1 };

    Alignment AlignmentType = Alignment::Horizontal;
    FitElements FitType = FitElements::FixedColumns;
    int Columns = 1;
    int Rows = 1;
    engine::Vector2 CellSize{100.0f, 100.0f};
    engine::Vector2 Spacing{0.0f};

    // Fails, naming the object, when the given count of columns or rows is below 1.
    void Awake() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
    void OnRectTransformDimensionsChange() override;

    template <class V>
    void Visit(V& v) {
        engine::LayoutGroup::Visit(v);
        v("AlignmentType", AlignmentType);
        v("FitType", FitType);
        v("Columns", Columns);
        v("Rows", Rows);
        v("CellSize", CellSize);
        v("Spacing", Spacing);
    }

private:
    bool Valid() const { return FitType == FitElements::FixedColumns ? Columns >= 1 : Rows >= 1; }
};

ENGINE_ENUM_NAMES(CustomGridLayoutGroup::Alignment, Horizontal, Vertical)
ENGINE_ENUM_NAMES(CustomGridLayoutGroup::FitElements, FixedRows, FixedColumns)

}  // namespace game
