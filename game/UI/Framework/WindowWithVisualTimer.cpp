/*
 * Drives the countdown from the subclass's GetTimeLeft and reports its end once through
 * UpdateState.
 */
#include "game/UI/Framework/WindowWithVisualTimer.h"

#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void WindowWithVisualTimer::Update() {
    const engine::TimeSpan timeLeft = GetTimeLeft();
    if (timeLeft > engine::TimeSpan::Zero) {
        _wasTimeEnded = false;
        UpdateTimer(timeLeft);
    } else if (!_wasTimeEnded) {
        // Set before the call, so WasTimeEnded is already true inside UpdateState. A window that
        // starts with no time left gets here on its first frame.
        _wasTimeEnded = true;
        UpdateState();
    }
}

void WindowWithVisualTimer::UpdateTimer(engine::TimeSpan timeLeft) {
    engine::Text* text = timerText.Get();
    if (!text || !_localizationManager) return;
    text->SetText(
        FormatExtensions::PrettifyShort(timeLeft, *_localizationManager, _displayMinutes, _displaySeconds));
}

}  // namespace game
