/*
 * Turns a device language into one of the game's languages through a fixed switch, and finds a
 * language's display name by building a localisation key from its code. It keeps no state: the
 * name lookup goes through the service that the caller passes in.
 */
#include "game/Core/App/Localization/LanguageExtensions.h"

#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"

namespace game {

LanguageType LanguageExtensions::GetLocalizationLanguage(engine::SystemLanguage systemLanguage) {
    using engine::SystemLanguage;
    switch (systemLanguage) {
        // Chinese without a stated script shares the simplified table; only the explicit
        // traditional value gives zh_tw.
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return LanguageType::zh_cn;
        case SystemLanguage::ChineseTraditional:
            return LanguageType::zh_tw;
        case SystemLanguage::Dutch:
            return LanguageType::nl;
        case SystemLanguage::French:
            return LanguageType::fr;
        case SystemLanguage::German:
            return LanguageType::de;
        case SystemLanguage::Hindi:
            return LanguageType::hi;
        case SystemLanguage::Indonesian:
            return LanguageType::id;
        case SystemLanguage::Italian:
            return LanguageType::it;
        case SystemLanguage::Japanese:
            return LanguageType::ja;
        case SystemLanguage::Korean:
            return LanguageType::ko;
        case SystemLanguage::Polish:
            return LanguageType::pl;
        case SystemLanguage::Portuguese:
            return LanguageType::ptPt;
        case SystemLanguage::Russian:
            return LanguageType::ru;
        case SystemLanguage::Spanish:
            return LanguageType::es;
        case SystemLanguage::Thai:
            return LanguageType::th;
        case SystemLanguage::Turkish:
            return LanguageType::tr;
        case SystemLanguage::Vietnamese:
            return LanguageType::vi;
        // English has no case of its own and arrives here with every language not listed above, so
        // the switch returns a value for any input.
        default:
            return LanguageType::en;
    }
}

std::string LanguageExtensions::LocalizeLanguageName(LanguageType language,
                                                     ILocalizationManager& localizationManager) {
    // For ja the key is "Settings_lang_ja". The suffix is the enumeration member's name, so
    // renaming a member changes the key looked up here as well as the name of its table.
    return localizationManager.Localize("Settings_lang_" + engine::EnumToString(language));
}

}  // namespace game
