/*
 * Stores the key before formatting, since FormatText reads it, and escapes the value so its markup
 * stays literal.
 */
#include "game/UI/Framework/Idle/PopUps/PopUpWithParams.h"

#include "game/UI/Framework/TextStyles.h"

namespace game {

void PopUpWithParams::SetParameters(ShowData parameters) {
    _formatLocalizationKey = std::move(parameters.LocalizationKey);
    FormatText(TextStyles::EscapeRichText(parameters.Value));
}

}  // namespace game
