/*
 * Passes the background-running variable to the application, but only on Linux in a development
 * build; otherwise the constructor returns before touching either.
 */
#include "game/Cheats/GlobalLunarConsoleCheats.h"

#include "engine/platform/Application.h"
#include "game/Cheats/CheatsVariables.h"

namespace game {

GlobalLunarConsoleCheats::GlobalLunarConsoleCheats(DevConsole& console, CheatsVariables& variables,
                                                   engine::Application& application)
    : CheatCommandSet(console) {
    if (engine::Application::Platform() != engine::RuntimePlatform::Linux ||
        !application.IsDevelopmentBuild())
        return;
    // Handlers run only on a change, so the starting value has to be applied here.
    application.SetRunInBackground(variables.RunGameInBackground.Value());
    OnChange<bool>(variables.RunGameInBackground,
                   [&application](const bool& run) { application.SetRunInBackground(run); });
}

}  // namespace game
