#pragma once

#include "engine/platform/SystemLanguage.h"
#include "game/Core/App/Localization/AvailableLanguagesConfig.h"
#include "game/Core/Settings/GameSettingsState.h"

namespace game {

class GameSettingsStateBuilder {
public:
    // Every flag on, and the device's language when the game offers it, else English.
    static GameSettingsState MakeDefaultState(const AvailableLanguagesConfig& availableLanguagesConfig,
                                              engine::SystemLanguage systemLanguage);
};

}  // namespace game
