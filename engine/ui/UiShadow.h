#pragma once

#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

// A soft shadow (or glow) around its object's rectangle, in the graphic's colour. `Size` is how far it
// reaches past the rectangle, in the rectangle's units; `Spread` (0 to 1) is the part of that reach
// drawn solid before it fades out. It is drawn where it stands among its object's graphics: add it
// before the image it belongs to so that it lies behind it. Not a raycast target unless set so.
class UiShadow : public Graphic {
public:
    static constexpr std::string_view TypeName = "UiShadow";

    UiShadow();

    float Size() const { return _size; }
    // Negative sizes count as 0.
    void SetSize(float size);
    float Spread() const { return _spread; }
    // Clamped to 0..1.
    void SetSpread(float spread);

    template <class V>
    void Visit(V& v) {
        Graphic::Visit(v);
        v("size", _size);
        v("spread", _spread);
    }

protected:
    void OnPopulateMesh(UiMesh& mesh, const Rect& rect, float scaleFactor) override;

private:
    float _size = 10;
    float _spread = 0;
};

}  // namespace engine
