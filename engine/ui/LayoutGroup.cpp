/*
 * Collects the children a layout group drives and turns offsets from the left or top edge into
 * anchors, sizes and positions. The horizontal input step fills the child list, which the later
 * steps of the pass reuse, so it has to run first. Changes of settings, size or children end in
 * SetDirty, which queues a rebuild through LayoutRebuilder.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/detail/UiKinds.h"

namespace engine {
namespace {

// One enabled ignorer that says yes is enough; a disabled one has no say.
bool IgnoresLayout(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (!detail::IsUiKind(*component, detail::kUiLayoutIgnorer) || !component->IsActiveAndEnabled())
            continue;
        if (detail::AsLayoutIgnorer(*component)->IgnoreLayout()) return true;
    }
    return false;
}

}  // namespace

LayoutGroup::LayoutGroup() {
    WatchRect();
}

void LayoutGroup::SetPadding(const RectOffset& padding) {
    if (_padding == padding) return;
    _padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    if (_childAlignment == alignment) return;
    _childAlignment = alignment;
    SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Collected anew in each pass, in child order, since the list holds plain pointers that do not
    // follow later changes of the children.
    _rectChildren.clear();
    const SceneObject& object = GetObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.GetChild(i);
        RectTransform* rect = child.GetRectTransform();
        if (!rect || !child.ActiveInHierarchy() || IgnoresLayout(child)) continue;
        _rectChildren.push_back(rect);
    }
}

void LayoutGroup::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void LayoutGroup::OnEnable() {
    UiBehaviour::OnEnable();
    SetDirty();
}

void LayoutGroup::OnDisable() {
    UiBehaviour::OnDisable();
    _rectChildren.clear();
    // SetDirty is passed over here, since its IsActive check could drop the request.
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    SetDirty();
}

void LayoutGroup::OnTransformChildrenChanged() {
    SetDirty();
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalAlignment(_childAlignment) : VerticalAlignment(_childAlignment);
}

// Content of 100 in a width of 200 with 10 of padding on each side leaves a surplus of 80, so
// centred it starts at 10 + 40 = 50. Content too large makes the surplus negative: 220 centred
// starts at 10 - 20 = -10, sticking out on both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding +
                           static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const float available = GetRectTransform().GetRect().Size()[axis];
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos) {
    SetChildAlongAxisWithScale(rect, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size) {
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float scaleFactor) {
    SetChildAlongAxisWithScale(rect, axis, pos, rect.SizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float size,
                                             float scaleFactor) {
    // Both anchors on one point make the size delta the size itself, so they are set before it.
    // Each setter runs only when its value differs, which leaves a settled child untouched.
    const Vector2 topLeft{0, 1};
    if (rect.AnchorMin() != topLeft) rect.SetAnchorMin(topLeft);
    if (rect.AnchorMax() != topLeft) rect.SetAnchorMax(topLeft);
    Vector2 sizeDelta = rect.SizeDelta();
    if (sizeDelta[axis] != size) {
        sizeDelta[axis] = size;
        rect.SetSizeDelta(sizeDelta);
    }
    Vector2 position = rect.AnchoredPosition();
    // The anchored position is that of the pivot, with y pointing up, hence the minus signs. For
    // pos 10, size 100, pivot 0.5 and scale 1, x is 10 + 50 = 60 and y is -10 - 50 = -60.
    position[axis] = axis == 0 ? pos + size * rect.Pivot()[axis] * scaleFactor
                               : -pos - size * (1.0f - rect.Pivot()[axis]) * scaleFactor;
    if (rect.AnchoredPosition() != position) rect.SetAnchoredPosition(position);
}

}  // namespace engine
