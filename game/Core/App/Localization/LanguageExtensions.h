#pragma once

#include <string>

#include "engine/platform/SystemLanguage.h"
#include "game/Core/App/Localization/LanguageType.h"

namespace game {

class ILocalizationManager;

class LanguageExtensions {
public:
    // The game's language for the device's language; English for every language the game lacks.
    // Portuguese gives ptPt (ptBr is reached only by the player's choice).
    static LanguageType GetLocalizationLanguage(engine::SystemLanguage systemLanguage);
    // The language's name in the current language: the text of "Settings_lang_<code>".
    static std::string LocalizeLanguageName(LanguageType language, ILocalizationManager& localizationManager);
};

}  // namespace game
