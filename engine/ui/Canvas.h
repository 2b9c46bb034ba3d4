#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Screen;

// The root of a UI: a screen-space overlay. A root canvas covers the screen: its rectangle is the
// screen's size divided by the scale factor, and it is placed and scaled so that world units are
// screen pixels, origin at the bottom-left corner. The scale factor comes from a CanvasScaler on the
// same object (1 without one). Canvases are drawn in increasing sorting order (later on top); a canvas
// under another canvas is part of that one and only gives its subtree its own rectangle.
class Canvas : public UiBehaviour {
public:
    static constexpr std::string_view TypeName = "Canvas";

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // Sprite pixels per canvas unit at scale 1 (100 unless a scaler sets it).
    float ReferencePixelsPerUnit() const;
    bool IsRootCanvas() const;
    // The outermost enabled canvas at or above this one.
    Canvas& RootCanvas();

    // Lays out every canvas at once (what the UI layout stage does).
    static void ForceUpdateCanvases();

    void OnEnable() override;
    void OnDisable() override;

    // Covers `screen`; called by the UI system before every layout.
    void FitScreen(const Screen& screen);

    template <class V>
    void Visit(V& v) {
        v("sortingOrder", _sortingOrder);
    }

private:
    int _sortingOrder = 0;
    float _scaleFactor = 1;
    float _referencePixelsPerUnit = 100;
};

}  // namespace engine
