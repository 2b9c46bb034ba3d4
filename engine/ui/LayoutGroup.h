#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class RectTransform;

// Base of the layout groups: places its layout children (RectChildren: the active children with a
// rect transform that do not ignore layout) inside its rectangle less the padding, by the child
// alignment, and reports its own sizes to the layout above. A subclass computes its sizes in
// CalculateLayoutInput* (the base one collects the children; call it first) and reports them with
// SetLayoutInputForAxis, then places the children in SetLayout*. It is laid out again whenever its
// rectangle's size or its children change.
class LayoutGroup : public UiBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding);
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    // Valid during a layout pass, from CalculateLayoutInputHorizontal on.
    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return _totalMin.x; }
    float PreferredWidth() const override { return _totalPreferred.x; }
    float FlexibleWidth() const override { return _totalFlexible.x; }
    float MinHeight() const override { return _totalMin.y; }
    float PreferredHeight() const override { return _totalPreferred.y; }
    float FlexibleHeight() const override { return _totalFlexible.y; }
    int LayoutPriority() const override { return 0; }

    // Queues a layout rebuild of the group.
    void SetDirty();

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override;

    template <class V>
    void Visit(V& v) {
        v("padding", _padding);
        v("childAlignment", _childAlignment);
    }

protected:
    LayoutGroup();

    // Sets a setting of the group and queues a rebuild when it changed.
    template <class T>
    void SetProperty(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
    // Where content of `requiredSpaceWithoutPadding` starts along `axis` (from the left or top edge),
    // by the child alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1 along `axis` (from the left or top) by the child alignment.
    float GetAlignmentOnAxis(int axis) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Anchors `rect` to the top-left corner and places it `pos` from the left (axis 0) or top (axis 1)
    // edge, with `size` along that axis (or its own size), scaled by `scaleFactor`.
    void SetChildAlongAxis(RectTransform& rect, int axis, float pos);
    void SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size);
    void SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float scaleFactor);
    void SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float size, float scaleFactor);

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _rectChildren;
    Vector2 _totalMin{0.0f};
    Vector2 _totalPreferred{0.0f};
    Vector2 _totalFlexible{0.0f};
};

}  // namespace engine
