#pragma once

namespace engine {

class RectTransform;

// The layout sizes of an object: what its enabled layout elements report. Among them, those of the
// highest layout priority that report a value (0 or more) decide, the largest of them winning; an
// object whose elements report nothing has the fallback (0, or -1 for "not set" where asked).
// Axis 0 is horizontal, 1 vertical.
class LayoutUtility {
public:
    struct Sizes {
        float min = 0;
        float preferred = 0;  // at least min
        float flexible = 0;
    };
    // The three sizes along `axis` in one pass over the elements.
    static Sizes GetSizes(const RectTransform& rect, int axis);

    static float GetMinSize(const RectTransform& rect, int axis);
    // At least the minimum size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);

    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }
};

}  // namespace engine
