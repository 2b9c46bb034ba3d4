#include "game/Battle/Run/LevelScenarios/BattleStarter.h"

#include "engine/core/Log.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"

namespace game {

void PlainHudScreen::Show() {
    if (!_shown) engine::Log::Info("HUD shown (" + std::string(engine::EnumToString(_mode)) + ")");
    _shown = true;
}

void PlainHudScreen::Hide() {
    if (_shown) engine::Log::Info("HUD hidden (" + std::string(engine::EnumToString(_mode)) + ")");
    _shown = false;
}

// The spawn-point provider and the win/lose controller are taken as dependencies only so that they exist
// before the level starts: the provider files the scene's points and the controller hears the scenario.
BattleStarter::BattleStarter(engine::IPublisher<RunStartedEvent>& runStarted, SpawnPointProvider&,
                             WinLoseController&, IHudScreen* hud, IdleLevelDataHolder& holder, Level& level)
    : _runStarted(runStarted), _hud(hud), _plainHud(holder.Mode), _level(level) {}

void BattleStarter::Start() {
    _runStarted.Publish(RunStartedEvent{});
    Hud().Show();
    _level.Initialize();
}

}  // namespace game
