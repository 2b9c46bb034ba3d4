/*
 * Lays children out in one line in two phases, each run once per axis. The Calculate calls measure
 * the children, store their sizes in _childSizes and hand the group's totals to the base class;
 * the SetLayout calls then read both back to place the children, so they depend on the measuring
 * pass for the same axis. Each phase branches on whether the axis runs along the line, where sizes
 * add up, or across it, where the largest child decides.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

// Uncontrolled children report their current size as both minimum and preferred, so interpolating
// between the two cannot change it. Force expand then raises the flexible size to at least 1, even
// for them: their cell grows while they keep their own size inside it.
LayoutUtility::Sizes HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis,
                                                                    bool controlSize,
                                                                    bool forceExpand) const {
    LayoutUtility::Sizes sizes;
    if (!controlSize) {
        sizes.min = child.SizeDelta()[axis];
        sizes.preferred = sizes.min;
        sizes.flexible = 0;
    } else {
        sizes = LayoutUtility::GetSizes(child, axis);
    }
    if (forceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base class pass runs here only, ahead of the first read of RectChildren; the vertical
    // pass goes straight to measuring.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, _isVertical);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, _isVertical);
}

void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, _isVertical);
}

void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, _isVertical);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const auto padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool useScale = axis == 0 ? _childScaleWidth : _childScaleHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    // Totals start from the padding, so they compare directly with the full rectangle size later
    // on.
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0;
    // Along the other axis the children sit side by side; along this one they follow each other.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = RectChildren();
    std::vector<LayoutUtility::Sizes>& cached = _childSizes[axis];
    cached.clear();
    for (RectTransform* child : children) {
        const LayoutUtility::Sizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
        // Sizes are stored unscaled and in child order; scale goes into the totals only, and
        // placement applies it again.
        cached.push_back(sizes);
        const float scale = useScale ? child->LocalScale()[axis] : 1.0f;
        const float min = sizes.min * scale;
        const float preferred = sizes.preferred * scale;
        const float flexible = sizes.flexible * scale;
        if (alongOtherAxis) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after each child, so the last one comes off. Three children of 10 with
    // spacing 5 and padding 4 give 4 + 45 - 5 = 44. Without children no gap was added.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // A preferred total below the minimum would turn the interpolation range in
    // SetChildrenAlongAxis negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = GetRectTransform().GetRect().Size()[axis];
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool useScale = axis == 0 ? _childScaleWidth : _childScaleHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    // For a column, axis 0 gives true (children side by side) and axis 1 gives false (one after
    // another).
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    const std::vector<LayoutUtility::Sizes>& cached = _childSizes[axis];
    // Stored sizes are indexed by child, so they are used only when the counts match; otherwise
    // each child is measured again.
    const bool useCached = cached.size() == children.size();
    // Reversing maps positions to children: with three children, position 0 takes child 2. Sizes
    // go through the same mapping and stay with their child.
    auto indexAt = [&](int i) { return static_cast<std::size_t>(_reverseArrangement ? count - 1 - i : i); };
    auto sizesAt = [&](int i) {
        return useCached ? cached[indexAt(i)]
                         : GetChildSizes(*children[indexAt(i)], axis, controlSize, forceExpand);
    };

    if (alongOtherAxis) {
        const float innerSize =
            size - static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
        for (int i = 0; i < count; ++i) {
            RectTransform& child = *children[indexAt(i)];
            const auto [min, preferred, flexible] = sizesAt(i);
            const float scale = useScale ? child.LocalScale()[axis] : 1.0f;
            // With an inner size of 80, minimum 20 and preferred 50, a rigid child gets 50 and a
            // flexible one 80. The inner max keeps the upper bound from falling below the minimum,
            // which std::clamp requires.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            const float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxisWithScale(child, axis, start, required, scale);
            } else {
                // The child keeps its size and is aligned inside its cell: 40 wide in a cell of
                // 100 at alignment 0.5 moves it by 30.
                const float offsetInCell = (required - child.SizeDelta()[axis]) * alignment;
                SetChildAlongAxisWithScale(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float flexibleMultiplier = 0;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // Nothing can absorb the surplus, so the whole line is aligned as a block. Its length is
        // passed without the padding that the total includes.
        if (GetTotalFlexibleSize(axis) == 0) {
            pos = GetStartOffset(
                axis, GetTotalPreferredSize(axis) -
                          static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical()));
        } else if (GetTotalFlexibleSize(axis) > 0) {
            // Surplus per unit of flexibility: 60 left over and a total of 3 give 20, so a child
            // with flexible 2 grows by 40.
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    // Between the minimum and the preferred sizes, every child takes the same share of the way.
    float minMaxLerp = 0;
    // Equal totals would divide by zero; the share then stays 0 and children start from their
    // minimum. With totals 100 and 200 and a size of 150 the share is 0.5, so a child of 40 to 80
    // gets 60.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp =
            std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                       0.0f, 1.0f);
    }
    for (int i = 0; i < count; ++i) {
        RectTransform& child = *children[indexAt(i)];
        const auto [min, preferred, flexible] = sizesAt(i);
        const float scale = useScale ? child.LocalScale()[axis] : 1.0f;
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child.SizeDelta()[axis]) * alignment;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scale);
        }
        // The totals were summed from scaled sizes, so the step must be scaled too for the line to
        // fill the same length.
        pos += childSize * scale + _spacing;
    }
}

}  // namespace engine
