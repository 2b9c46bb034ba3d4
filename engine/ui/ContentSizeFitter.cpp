/*
 * Setters, enabling and size changes only request a layout rebuild; the resizing happens in Fit,
 * once per axis, when the layout system calls the SetLayout methods.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (_horizontalFit == mode) return;
    _horizontalFit = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (_verticalFit == mode) return;
    _verticalFit = mode;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void ContentSizeFitter::OnEnable() {
    UiBehaviour::OnEnable();
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    UiBehaviour::OnDisable();
    // Does not go through SetDirty, whose IsActive check could swallow the request while the
    // component is being turned off.
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = GetRectTransform();
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                : LayoutUtility::GetPreferredSize(rect, axis);
    // Writing an unchanged size could come back through OnRectTransformDimensionsChange and
    // request another rebuild, so the layout might not settle.
    if (rect.GetRect().Size()[axis] != size) {
        rect.SetSizeWithCurrentAnchors(
            axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    }
}

}  // namespace engine
