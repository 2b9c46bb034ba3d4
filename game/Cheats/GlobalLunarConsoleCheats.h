#pragma once

#include "engine/di/TypeList.h"
#include "game/Cheats/CheatCommandSet.h"

namespace engine {
class Application;
}

namespace game {

class CheatsVariables;

// The root's console variable, for the desktop's development builds only (where the game is built
// and tried): whether the frames go on while the window is out of focus. Elsewhere it adds nothing.
class GlobalLunarConsoleCheats final : public CheatCommandSet {
public:
    using Interfaces = engine::TypeList<engine::IInitializeEntry, engine::IDisposable>;
    using Dependencies = engine::TypeList<DevConsole&, CheatsVariables&, engine::Application&>;

    GlobalLunarConsoleCheats(DevConsole& console, CheatsVariables& variables,
                             engine::Application& application);
};

}  // namespace game
