/*
 * Start saves the label's text before the first step, because each step overwrites the label and
 * later ones rebuild from that copy. With TimeToOpen at 3, the steps show 2, 1, 0, then OpenText.
 */
#include "game/Utils/TimerForBunker.h"

#include "engine/scene/ComponentRoutines.h"
#include "game/Utils/RequiredReference.h"

namespace game {

void TimerForBunker::Start() {
    startText = Required(TimerLabel, "TimerLabel", *this).Text();
    RemoveTime();
    engine::InvokeRepeating(
        *this, [this] { RemoveTime(); }, 0, 1);
}

void TimerForBunker::RemoveTime() {
    engine::TextRenderer& label = Required(TimerLabel, "TimerLabel", *this);
    if (TimeToOpen < 1) {
        text = OpenText;
    } else {
        TimeToOpen -= 1;
        text = startText + "<color=#FFE200>" + std::to_string(TimeToOpen) + "</color>";
    }
    label.SetText(text);
}

}  // namespace game
