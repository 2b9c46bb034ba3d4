/*
 * Computes a rectangle on demand instead of storing one: each query reads the parent's rectangle,
 * which in turn reads its own parent's, up to the first ancestor that is not a rect. The setters
 * only write the placement values and then call Changed(), so positions derived from the old
 * values are dropped. ComputeLocalPosition() and StoreLocalPosition() are the two directions
 * between anchored and local position.
 */
#include "engine/scene/RectTransform.h"

namespace engine {

void RectTransform::SetAnchorMin(const Vector2& value) {
    _anchorMin = value;
    Changed();
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    _anchorMax = value;
    Changed();
}

void RectTransform::SetPivot(const Vector2& value) {
    _pivot = value;
    Changed();
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    _sizeDelta = value;
    Changed();
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    _anchoredPosition = value;
    Changed();
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    // Moves one corner and keeps the opposite one. With pivot 0.5, sizeDelta 100 and
    // anchoredPosition 0, OffsetMin is -50; setting -30 gives offset 20, sizeDelta 80 and
    // anchoredPosition 10, so OffsetMax stays 50. The offset must be taken before either field
    // changes.
    const Vector2 offset = value - OffsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += offset * (Vector2(1.0f) - _pivot);
    Changed();
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 offset = value - OffsetMax();
    _sizeDelta += offset;
    _anchoredPosition += offset * _pivot;
    Changed();
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = Parent();
    if (!parent || !parent->IsRect()) return {};
    return static_cast<const RectTransform*>(parent)->GetRect();
}

Rect RectTransform::GetRect() const {
    const Vector2 size = ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

Vector3 RectTransform::ComputeLocalPosition() const {
    return Vector3(AnchorReference() + _anchoredPosition, _localPosition.z);
}

void RectTransform::StoreLocalPosition(const Vector3& position) {
    // Inverse of ComputeLocalPosition(), so the anchors, pivot and size must already be final.
    _anchoredPosition = Vector2(position) - AnchorReference();
    _localPosition.z = position.z;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3(r.XMin(), r.YMin(), 0), Vector3(r.XMin(), r.YMax(), 0), Vector3(r.XMax(), r.YMax(), 0),
            Vector3(r.XMax(), r.YMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    // For a parent 400 wide, anchors 0.25 to 0.75 and size 300, sizeDelta becomes 300 - 400 * 0.5
    // = 100.
    _sizeDelta[i] = size - ParentRect().Size()[i] * (_anchorMax[i] - _anchorMin[i]);
    Changed();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    _anchorMin[i] = anchor;
    _anchorMax[i] = anchor;
    _sizeDelta[i] = size;
    // Right edge, inset 10, size 50, pivot 0.5 gives -10 - 25 = -35, which puts the right side at
    // -10 from the parent's edge. The other axis is untouched.
    _anchoredPosition[i] = fromEnd ? -inset - size * (1.0f - _pivot[i]) : inset + size * _pivot[i];
    Changed();
}

void RectTransform::Changed() {
    // Children place themselves from this rectangle, so they go stale with it.
    Invalidate();
}

// Unlike the setters, this does not call Changed(), and local z is not copied.
void RectTransform::CopyRectFrom(const RectTransform& other) {
    _anchorMin = other._anchorMin;
    _anchorMax = other._anchorMax;
    _pivot = other._pivot;
    _sizeDelta = other._sizeDelta;
    _anchoredPosition = other._anchoredPosition;
}

}  // namespace engine
