/*
 * Links the language variable to the settings module: the variable first takes the current
 * setting, and the handler attached after that writes later changes back, so the initial copy does
 * not trigger a write.
 */
#include "game/Cheats/EntryPointLunarConsoleCheats.h"

#include "game/Cheats/CheatsVariables.h"
#include "game/Core/Settings/GameSettingsModule.h"

namespace game {

EntryPointLunarConsoleCheats::EntryPointLunarConsoleCheats(DevConsole& console, CheatsVariables& variables,
                                                           GameSettingsModule& settings)
    : CheatCommandSet(console) {
    variables.Language.SetValue(settings.Language());
    OnChange<LanguageType>(variables.Language, [&settings](const LanguageType& language) {
        settings.SetLanguage(language, true);
    });
}

}  // namespace game
