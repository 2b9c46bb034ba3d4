/*
 * Keeps the toggle's label showing its language's name, rewriting it on setup and again on each
 * language change.
 */
#include "game/UI/Framework/Idle/Settings/LanguageToggle.h"

#include "game/Core/App/Localization/LanguageExtensions.h"

namespace game {

void LanguageToggle::Setup(LanguageType language) {
    _language = language;
    UpdateText();
}

// Does nothing without a label or a localization manager, so Setup still stores the language in
// that case.
void LanguageToggle::UpdateText() {
    engine::Text* text = LanguageNameText.Get();
    if (text && localizationManager)
        text->SetText(LanguageExtensions::LocalizeLanguageName(_language, *localizationManager));
}

void LanguageToggle::OnLanguageChanged(const LocalizationChanged&) {
    UpdateText();
}

}  // namespace game
