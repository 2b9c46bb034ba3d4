#pragma once

#include "engine/di/TypeList.h"
#include "game/Cheats/CheatCommandSet.h"

namespace game {

class CheatsVariables;
class ICheatService;

// The battle's console commands: experience, viewers, waves, tutorials, game speed, mastery and health,
// and the language, immortality, damage, re-roll, auto-quest and overlay switches.
class CoreLunarConsoleCheats final : public CheatCommandSet {
public:
    using Interfaces = engine::TypeList<engine::IInitializeEntry, engine::IDisposable>;
    using Dependencies = engine::TypeList<DevConsole&, CheatsVariables&, ICheatService&>;

    CoreLunarConsoleCheats(DevConsole& console, CheatsVariables& variables, ICheatService& cheatService);
    // Also puts the shown time scale back to 1 (the game's own is left as it is).
    void Dispose() override;

private:
    CheatsVariables& _variables;
};

}  // namespace game
