/*
 * Times a held press: OnPointerDown starts it, Update adds up the frames and shows the tooltip,
 * and CancelTooltip clears everything.
 */
#include "game/UI/Tooltips/TextTooltipTouchHandler.h"

#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"

namespace game {

void TextTooltipTouchHandler::OnPointerDown(engine::PointerEventData& eventData) {
    _isDown = true;
    positionDown = eventData.position;
}

void TextTooltipTouchHandler::OnPointerUp(engine::PointerEventData&) {
    CancelTooltip();
}

void TextTooltipTouchHandler::Update() {
    if (!shouldShow || !_isDown) return;
    _timeDown += static_cast<float>(engine::Time::UnscaledDeltaTime());
    if (_timeDown >= LongClickTime) {
        ShowTooltipView();
        _timeDown = 0;
        // Ends the timing, so a finger that stays down does not open the tooltip again.
        _isDown = false;
    }
}

// Clearing the time matters: a press released after 0.2 s would otherwise shorten the next one to
// 0.1 s.
void TextTooltipTouchHandler::CancelTooltip() {
    TooltipTouchHandler::CancelTooltip();
    _isDown = false;
    _timeDown = 0;
}

}  // namespace game
