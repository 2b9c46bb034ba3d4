#pragma once

#include "engine/di/TypeList.h"
#include "game/Cheats/CheatCommandSet.h"

namespace game {

class CheatsVariables;
class GameSettingsModule;

// The start scene's console variable: the language, before any game scope exists.
class EntryPointLunarConsoleCheats final : public CheatCommandSet {
public:
    using Interfaces = engine::TypeList<engine::IInitializeEntry, engine::IDisposable>;
    using Dependencies = engine::TypeList<DevConsole&, CheatsVariables&, GameSettingsModule&>;

    EntryPointLunarConsoleCheats(DevConsole& console, CheatsVariables& variables,
                                 GameSettingsModule& settings);
};

}  // namespace game
