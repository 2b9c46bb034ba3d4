/*
 * Gives the conveyor null-tolerant access to one segment: its size, its vertical place, the points
 * for boxes and a switch for its strips. A missing rect reads as height 0 and position 0, and
 * moving it does nothing.
 */
#include "game/Meta/LinearOffers/UI/ConveyorSegmentView.h"

namespace game {

float ConveyorSegmentView::Height() const {
    const engine::RectTransform* rect = _rectTransform.Get();
    return rect ? rect->GetRect().height : 0;
}

float ConveyorSegmentView::PositionY() const {
    const engine::RectTransform* rect = _rectTransform.Get();
    return rect ? rect->AnchoredPosition().y : 0;
}

void ConveyorSegmentView::SetPositionY(float y) {
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    // Only y is replaced, so the segment keeps its horizontal place.
    engine::Vector2 position = rect->AnchoredPosition();
    position.y = y;
    rect->SetAnchoredPosition(position);
}

engine::Vector3 ConveyorSegmentView::PathPoint(std::int32_t index) const {
    // An index out of range and an unset point both fall through to the same fallback.
    if (index >= 0 && index < PathPointCount())
        if (const engine::Transform* point = _pathPoints[static_cast<std::size_t>(index)].Get())
            return point->Position();
    return GetTransform().Position();
}

void ConveyorSegmentView::EnableAnimation() {
    for (const auto& belt : _conveyorBelts)
        if (ConveyorBeltView* view = belt.Get()) view->EnableAnimation();
}

void ConveyorSegmentView::DisableAnimation() {
    for (const auto& belt : _conveyorBelts)
        if (ConveyorBeltView* view = belt.Get()) view->DisableAnimation();
}

}  // namespace game
