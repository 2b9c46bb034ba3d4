#pragma once

#include "engine/platform/SystemLanguage.h"
#include "game/Core/Localization/LanguageType.h"

namespace game {

class LanguageExtensions {
public:
    // The game's language for the device's language; English for every language the game lacks.
    // Portuguese gives ptPt (ptBr is reached only by the player's choice).
    static LanguageType GetLocalizationLanguage(engine::SystemLanguage systemLanguage);
};

}  // namespace game
