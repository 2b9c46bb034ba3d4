#pragma once

#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

// Places the children in a row (horizontal) or a column (vertical), `spacing` apart. Along the other
// axis each child fills the inner height (or width) when it is flexible, else keeps its preferred
// size, aligned by the child alignment. With "control child size" the group sets the children's
// sizes from their layout sizes (min, then preferred, then flexible share of what is left); without
// it they keep their own. "Force expand" makes every child flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetProperty(_spacing, spacing); }
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetProperty(_childForceExpandWidth, value); }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetProperty(_childForceExpandHeight, value); }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool value) { SetProperty(_childControlWidth, value); }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool value) { SetProperty(_childControlHeight, value); }
    bool ChildScaleWidth() const { return _childScaleWidth; }
    void SetChildScaleWidth(bool value) { SetProperty(_childScaleWidth, value); }
    bool ChildScaleHeight() const { return _childScaleHeight; }
    void SetChildScaleHeight(bool value) { SetProperty(_childScaleHeight, value); }
    // Places the children from the last to the first.
    bool ReverseArrangement() const { return _reverseArrangement; }
    void SetReverseArrangement(bool value) { SetProperty(_reverseArrangement, value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    template <class V>
    void Visit(V& v) {
        LayoutGroup::Visit(v);
        v("spacing", _spacing);
        v("childForceExpandWidth", _childForceExpandWidth);
        v("childForceExpandHeight", _childForceExpandHeight);
        v("childControlWidth", _childControlWidth);
        v("childControlHeight", _childControlHeight);
        v("childScaleWidth", _childScaleWidth);
        v("childScaleHeight", _childScaleHeight);
        v("reverseArrangement", _reverseArrangement);
    }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : _isVertical(isVertical) {}

    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    LayoutUtility::Sizes GetChildSizes(RectTransform& child, int axis, bool controlSize,
                                       bool forceExpand) const;

    bool _isVertical;
    // The children's sizes found by CalcAlongAxis, per axis, for the SetChildrenAlongAxis that follows.
    std::vector<LayoutUtility::Sizes> _childSizes[2];
    float _spacing = 0;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _childScaleWidth = false;
    bool _childScaleHeight = false;
    bool _reverseArrangement = false;
};

}  // namespace engine
