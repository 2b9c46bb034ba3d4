/*
 * Shows a progress pair as "reached/total" text and as a bar.
 */
#include "game/UI/CombatMastership/CombatMasteryButton.h"

#include <algorithm>
#include <string>

namespace game {

void CombatMasteryButton::Setup(std::pair<std::int32_t, std::int32_t> progress) {
    if (engine::Text* text = _progressText.Get())
        text->SetText(std::to_string(progress.first) + "/" + std::to_string(progress.second));
    // 3 of 12 fills 0.25. A total of 0 gives an empty bar instead of a division by zero, and the
    // clamp holds 13 of 12 at 1.
    if (engine::Image* fill = _fill.Get())
        fill->SetFillAmount(progress.second > 0 ? std::clamp(static_cast<float>(progress.first) /
                                                                 static_cast<float>(progress.second),
                                                             0.0f, 1.0f)
                                                : 0.0f);
}

}  // namespace game
