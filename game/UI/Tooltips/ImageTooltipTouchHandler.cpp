/*
 * Turns a press into an immediate tooltip anchored to a control instead of to the finger, and
 * cancels it on any drag.
 */
#include "game/UI/Tooltips/ImageTooltipTouchHandler.h"

namespace game {

void ImageTooltipTouchHandler::OnPointerDown(engine::PointerEventData&) {
    engine::RectTransform* target = tooltipDataHolder.Get();
    if (!target) return;
    // Corners: bottom-left, top-left, top-right, bottom-right.
    const auto corners = target->GetWorldCorners();
    // Corners 0 and 3 span the bottom edge: with x of 100 and 300 and y of 50 the point is (200,
    // 50).
    positionDown = {(corners[0].x + corners[3].x) / 2, corners[0].y};
    ShowTooltipView();
}

void ImageTooltipTouchHandler::OnBeginDrag(engine::PointerEventData&) {
    CancelTooltip();
}

void ImageTooltipTouchHandler::OnDrag(engine::PointerEventData&) {
    CancelTooltip();
}

}  // namespace game
