#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A line through a list of points, drawn in its colour with a thickness (canvas units); corners are
// bevelled. Points are in the graphic's own space (that of its rectangle, origin at the pivot). As a
// raycast target it is hit within half its thickness of the line, not in the whole rectangle.
class UiLine : public Graphic {
public:
    static constexpr std::string_view TypeName = "UiLine";

    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);
    float Thickness() const { return _thickness; }
    // Negative counts as 0.
    void SetThickness(float thickness);

    bool Raycast(const Vector2& screenPoint) const override;

    template <class V>
    void Visit(V& v) {
        Graphic::Visit(v);
        v("points", _points);
        v("thickness", _thickness);
    }

protected:
    void OnPopulateMesh(UiMesh& mesh, const Rect& rect, float scaleFactor) override;

private:
    std::vector<Vector2> _points;
    float _thickness = 2;
};

}  // namespace engine
