/*
 * Builds the settings used when none are stored: the flags keep the struct's defaults, and the
 * device language is mapped to a game language. An empty list of offered languages therefore gives
 * English.
 */
#include "game/Core/Settings/GameSettingsStateBuilder.h"

#include <algorithm>

#include "game/Core/App/Localization/LanguageExtensions.h"

namespace game {

GameSettingsState GameSettingsStateBuilder::MakeDefaultState(
    const AvailableLanguagesConfig& availableLanguagesConfig, engine::SystemLanguage systemLanguage) {
    GameSettingsState state;
    const LanguageType device = LanguageExtensions::GetLocalizationLanguage(systemLanguage);
    const auto& offered = availableLanguagesConfig.Languages;
    state.Language =
        std::find(offered.begin(), offered.end(), device) != offered.end() ? device : LanguageType::en;
    return state;
}

}  // namespace game
