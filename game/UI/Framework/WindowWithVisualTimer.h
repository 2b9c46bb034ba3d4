#pragma once

#include "engine/core/TimeSpan.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"

namespace game {

// A window or panel with a countdown: every frame while it is active the time left is written into
// `timerText`, and when it runs out UpdateState runs once, until time is left again (a new period).
class WindowWithVisualTimer : public engine::Component {
public:
    engine::Ref<engine::Text> timerText;
    bool _displayMinutes = true;
    bool _displaySeconds = false;
    // Read by subclasses (a window that stays open once its time is up).
    bool dontDisplayTime = false;

    virtual engine::TimeSpan GetTimeLeft() = 0;
    // Entered once each time the time runs out.
    virtual void UpdateState() = 0;
    void Update() override;
    // Writes the short duration of `timeLeft` (empty when the format yields nothing).
    virtual void UpdateTimer(engine::TimeSpan timeLeft);

    bool WasTimeEnded() const { return _wasTimeEnded; }

    template <class V>
    void Visit(V& v) {
        v("timerText", timerText);
        v("_displayMinutes", _displayMinutes);
        v("_displaySeconds", _displaySeconds);
        v("dontDisplayTime", dontDisplayTime);
    }

protected:
    WindowWithVisualTimer() = default;
    // Set by the subclass's injection; without it the countdown is not written.
    ILocalizationManager* _localizationManager = nullptr;

private:
    bool _wasTimeEnded = false;
};

}  // namespace game
