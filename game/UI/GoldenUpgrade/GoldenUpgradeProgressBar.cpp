/*
 * Draws three level marks and a fill amount from the levels handed in. UpdateProgress sets the
 * marks through SetProgress and then the fill, while SetProgress alone leaves the fill as it was.
 * Both end in Mark, which depends on the format text being refreshed first.
 */
#include "game/UI/GoldenUpgrade/GoldenUpgradeProgressBar.h"

#include <algorithm>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void GoldenUpgradeProgressBar::Mark(GoldenLevelMark& mark, std::optional<std::int32_t> level, bool unlocked) {
    if (engine::SceneObject* object = mark.Object.Get()) object->SetActive(level.has_value());
    // A mark without a level is only hidden; its text and colour keep their old values until a
    // level comes back.
    if (!level) return;
    if (engine::Text* text = mark.Text.Get()) text->SetText(StringFormat::Format(_format, {*level}));
    if (engine::Image* image = mark.Image.Get()) image->SetColor(unlocked ? _unlockedColor : _lockedColor);
}

void GoldenUpgradeProgressBar::SetProgress(std::optional<std::int32_t> previous, std::int32_t current,
                                           std::optional<std::int32_t> next, bool) {
    // Fetched again on each call so that a language change is picked up, and before the marks
    // because Mark reads _format. Without localization the last format stays, at first the bare
    // number.
    if (_localization) _format = _localization->Localize(_markFormatKey);
    if (!previous && next) {
        // Golden level 0: the marks shift left, from the current level on.
        Mark(_previous, current, true);
        // With current 0 and next 1 the marks read 0, 1 and 2, and only the first has the unlocked
        // colour.
        Mark(_current, *next, false);
        Mark(_next, *next + 1, false);
    } else {
        Mark(_previous, previous, true);
        Mark(_current, current, true);
        Mark(_next, next, false);
    }
}

void GoldenUpgradeProgressBar::UpdateProgress(std::optional<std::int32_t> previous, std::int32_t current,
                                              std::optional<std::int32_t> next, float progress,
                                              bool nextIsMax, bool) {
    SetProgress(previous, current, next, nextIsMax);
    // With no next level there is nothing left to fill towards, so the bar is drawn full whatever
    // progress was passed.
    if (!next) progress = 1.0f;
    if (engine::Image* fill = _fill.Get()) fill->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
}

}  // namespace game
