/*
 * Passes the game's current language to the UI as a locale name, once on construction if a
 * language is already known and again on each change message. The subscription binds a handler to
 * this object, so it has to end before the object does.
 */
#include "game/Contexts/UiTextLanguage.h"

#include "engine/ui/UiSystem.h"
#include "game/Core/App/Localization/LocalizationManager.h"

namespace game {

UiTextLanguage::UiTextLanguage(ILocalizationManager& localization, engine::UiSystem& ui) : _ui(ui) {
    // Subscribing comes before the read below, so a change between the two steps is not lost.
    _subscription = localization.SubscribeChanges(
        MessageHandler<LocalizationChanged>::Bind<&UiTextLanguage::OnLanguageChanged>(*this));
    // A language chosen before this was made.
    if (const auto* manager = dynamic_cast<const LocalizationManager*>(&localization)) {
        // With no language chosen yet the UI's locale is left alone until the first change
        // message.
        if (const std::optional<LanguageType> current = manager->CurrentLanguage())
            _ui.SetTextLocale(LocaleOf(*current));
    }
}

UiTextLanguage::~UiTextLanguage() {
    Dispose();
}

std::string_view UiTextLanguage::LocaleOf(LanguageType language) {
    switch (language) {
        case LanguageType::en:
            return "en";
        case LanguageType::ru:
            return "ru";
        case LanguageType::es:
            return "es";
        case LanguageType::it:
            return "it";
        case LanguageType::de:
            return "de";
        case LanguageType::pl:
            return "pl";
        case LanguageType::ptBr:
            return "pt_BR";
        case LanguageType::ptPt:
            return "pt_PT";
        case LanguageType::fr:
            return "fr";
        case LanguageType::ja:
            return "ja";
        case LanguageType::nl:
            return "nl";
        case LanguageType::ko:
            return "ko";
        case LanguageType::zh_cn:
            return "zh_CN";
        case LanguageType::zh_tw:
            return "zh_TW";
        case LanguageType::tr:
            return "tr";
        case LanguageType::vi:
            return "vi";
        case LanguageType::th:
            return "th";
        case LanguageType::hi:
            return "hi";
        case LanguageType::id:
            return "id";
    }
    // Reached only by a value outside the enumerators above, which falls back to English.
    return "en";
}

void UiTextLanguage::OnLanguageChanged(const LocalizationChanged& message) {
    _ui.SetTextLocale(LocaleOf(message.language));
}

// Resetting the subscription makes a repeated call do nothing, so an explicit Dispose followed by
// the destructor's is fine.
void UiTextLanguage::Dispose() {
    if (_subscription) _subscription->Dispose();
    _subscription.reset();
}

}  // namespace game
