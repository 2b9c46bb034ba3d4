#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/math/Rect.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// Clips its subtree to its rectangle: nothing below it is drawn outside the rectangle, and nothing
// below it receives a pointer outside it. The graphic on the mask's own object is drawn when
// ShowMaskGraphic is set (the clipping area itself is its rectangle, whatever that graphic shows).
class Mask : public UiBehaviour {
public:
    static constexpr std::string_view TypeName = "Mask";

    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { _showMaskGraphic = value; }

    // The screen-space bounds of its rectangle.
    Rect ScreenRect() const;
    // Whether `screenPoint` lies inside its rectangle.
    bool Contains(const Vector2& screenPoint) const;

    template <class V>
    void Visit(V& v) {
        v("showMaskGraphic", _showMaskGraphic);
    }

private:
    bool _showMaskGraphic = true;
};

}  // namespace engine
