#pragma once

#include "engine/di/TypeList.h"
#include "game/Cheats/CheatCommandSet.h"

namespace game {

class CheatsVariables;
class ICheatService;

// The meta scene's console commands: resources, parts, pets, skins, collectables, unlocks, the ad and
// attribution debug panels, and the language, auto-quest, overlay and pop-up switches.
class MetaLunarConsoleCheats final : public CheatCommandSet {
public:
    using Interfaces = engine::TypeList<engine::IInitializeEntry, engine::IDisposable>;
    using Dependencies = engine::TypeList<DevConsole&, CheatsVariables&, ICheatService&>;

    MetaLunarConsoleCheats(DevConsole& console, CheatsVariables& variables, ICheatService& cheatService);
};

}  // namespace game
