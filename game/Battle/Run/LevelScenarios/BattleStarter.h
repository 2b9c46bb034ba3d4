#pragma once

#include <string>

#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Battle/LevelSpace/IHudScreen.h"
#include "game/Battle/Session/BattleRunEvents.h"
#include "game/Data/LevelMode.h"

namespace game {

class IdleLevelDataHolder;
class Level;
class SpawnPointProvider;
class WinLoseController;

// The HUD of a battle scene while none is registered: it only says when it is shown or hidden, so a
// battle plays to its end without one.
class PlainHudScreen final : public IHudScreen {
public:
    explicit PlainHudScreen(LevelMode mode) : _mode(mode) {}
    void Show() override;
    void Hide() override;
    bool IsShown() const { return _shown; }

private:
    LevelMode _mode;
    bool _shown = false;
};

// The battle scene's start-up: once the scene's container is built it announces the run's scene, has the
// scene's services that must exist before the first wave made, shows the HUD of the held mode and then
// starts the level. Registered after every other entry point of the scene, so that the win/lose
// controller already listens when the scenario starts.
class BattleStarter final : public engine::IStartEntry {
public:
    using Interfaces = engine::TypeList<engine::IStartEntry>;
    using Dependencies = engine::TypeList<engine::IPublisher<RunStartedEvent>&, SpawnPointProvider&,
                                          WinLoseController&, IHudScreen*, IdleLevelDataHolder&, Level&>;
    BattleStarter(engine::IPublisher<RunStartedEvent>& runStarted, SpawnPointProvider& spawnPointProvider,
                  WinLoseController& winLoseController, IHudScreen* hud, IdleLevelDataHolder& holder,
                  Level& level);

    void Start() override;

    // The screen shown: the registered HUD, else the plain one.
    IHudScreen& Hud() { return _hud != nullptr ? *_hud : _plainHud; }

private:
    engine::IPublisher<RunStartedEvent>& _runStarted;
    IHudScreen* _hud;
    PlainHudScreen _plainHud;
    Level& _level;
};

}  // namespace game
