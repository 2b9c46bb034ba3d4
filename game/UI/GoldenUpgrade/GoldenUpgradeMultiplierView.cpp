/*
 * Writes the current multiplier through a localized format and the next one through a fixed
 * format, and switches the objects that belong to the next one.
 */
#include "game/UI/GoldenUpgrade/GoldenUpgradeMultiplierView.h"

#include <string>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void GoldenUpgradeMultiplierView::SetMultiplier(float current, float future, bool showFutureMultiplier) {
    _current = current;
    // A current value of zero or less leaves the old text standing, though Current() already
    // returns the new value.
    if (engine::Text* text = _currentText.Get(); text && current > 0.0f) {
        const std::string format = _localization ? _localization->Localize(FormatKey) : std::string("x{0}");
        // The number is rounded to at most two decimals first, then placed in the format: 1.5
        // gives "x1.5" with the fallback.
        text->SetText(StringFormat::Format(format, {StringFormat::Format("{0:0.##}", {current})}));
    }
    if (engine::Text* text = _nextText.Get(); text && showFutureMultiplier)
        text->SetText(StringFormat::Format(FormatX, {StringFormat::Format("{0:0.##}", {future})}));
    for (const auto& object : _nextObjects) {
        if (engine::SceneObject* o = object.Get()) o->SetActive(showFutureMultiplier);
    }
}

}  // namespace game
