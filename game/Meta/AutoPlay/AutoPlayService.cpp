/*
 * Runs auto play as a series of activations, each with its own cancellation source whose token is
 * given to the controllers that were switched on. StartAsync first injects the controllers and
 * then, if the run record says so, goes on to EnableAutoPlay. That method works from a copy of the
 * saved toggles and keeps it to notice later changes. DisableAutoPlay ends the activation and
 * clears the run's flag, whereas Dispose only cancels, which lets the next scene resume.
 */
#include "game/Meta/AutoPlay/AutoPlayService.h"

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/detail/Arguments.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/Run/LevelScenarios/IdleLevelScenario.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Meta/AutoPlay/AutoClaimQuestController.h"
#include "game/Meta/AutoPlay/AutoHardModeEffectCardController.h"
#include "game/Meta/AutoPlay/AutoPlayModule.h"
#include "game/Meta/AutoPlay/AutoQuickAdController.h"
#include "game/Meta/AutoPlay/AutoReviveController.h"
#include "game/Meta/AutoPlay/AutoSkillController.h"
#include "game/Meta/AutoPlay/StatUpgrade/AutoStatUpgradeController.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"

namespace game {

AutoPlayService::AutoPlayService(AutoPlayModule& module, BattleRunData& battleRunData,
                                 engine::Container& resolver, Level* level, IdleLevelDataHolder& levelData)
    : _module(module),
      _battleRunData(battleRunData),
      _resolver(resolver),
      _level(level),
      _levelData(levelData),
      _statUpgrade(std::make_unique<AutoStatUpgradeController>()),
      _skills(std::make_unique<AutoSkillController>()),
      _quickAds(std::make_unique<AutoQuickAdController>()),
      _revive(std::make_unique<AutoReviveController>()),
      _quests(std::make_unique<AutoClaimQuestController>()),
      _effectCards(std::make_unique<AutoHardModeEffectCardController>()) {}

AutoPlayService::~AutoPlayService() {
    Dispose();
}

bool AutoPlayService::IsHardMode() const {
    return _levelData.Mode == LevelMode::Hard;
}

engine::Task<void> AutoPlayService::StartAsync(engine::CancellationToken token) {
    // The controllers are created empty in the constructor and get their dependencies here, once,
    // even if the start runs again.
    if (!_injected) {
        engine::detail::InjectMethod(*_statUpgrade, _resolver);
        engine::detail::InjectMethod(*_skills, _resolver);
        engine::detail::InjectMethod(*_quickAds, _resolver);
        engine::detail::InjectMethod(*_revive, _resolver);
        engine::detail::InjectMethod(*_quests, _resolver);
        if (IsHardMode()) engine::detail::InjectMethod(*_effectCards, _resolver);
        _injected = true;
    }
    if (!_battleRunData.AutoPlayEnabled) co_return;
    // Auto play was on in an earlier chapter scene of this run: resume once the waves run.
    if (_level) {
        // Looks again every frame, because the wave may not exist yet. A scenario of another kind,
        // or none at all, ends the wait at once and auto play resumes without a wave.
        while (!token.IsCancellationRequested()) {
            auto* scenario = dynamic_cast<IdleLevelScenario*>(_level->LevelScenario());
            if (!scenario || scenario->CurrentWave()) break;
            const bool waited = co_await engine::NextFrame(token).SuppressCancellationThrow();
            if (!waited) co_return;
        }
    }
    // The loop also ends when the token is cancelled between frames, and then nothing may be
    // started.
    if (token.IsCancellationRequested()) co_return;
    engine::Log::Info("Auto play resumes in this chapter scene");
    EnableAutoPlay();
}

void AutoPlayService::EnableAutoPlay() {
    const AutoPlaySettings settings = _module.GetCurrentSettings();
    if (IsRunning()) {
        // Enabling again with equal toggles leaves the running activation alone. If only Stats ran
        // and Skills has been switched on since, the whole activation is cancelled and both start
        // under a new token.
        if (settings == _settings) return;
        DisableAutoPlay();
    }
    // Tested after the stop above, so switching every toggle off while running ends auto play and
    // leaves the run's flag false.
    if (settings.AllOff()) return;
    _battleRunData.AutoPlayEnabled = true;
    _isEnabled.SetValue(true);
    // A cancelled source cannot be used again, so each activation needs a new one.
    _cts = std::make_unique<engine::CancellationTokenSource>();
    _settings = settings;
    const engine::CancellationToken token = _cts->Token();
    if (settings.Stats) _statUpgrade->Enable(token).Forget();
    if (settings.Skills) _skills->Enable(token);
    if (settings.Ads) _quickAds->Enable(token);
    if (settings.Revive) _revive->Enable(token);
    if (settings.Quests) _quests->Enable(token);
    // In hard mode even with both toggles off: it hands the choices back to the player.
    if (IsHardMode()) _effectCards->Enable(settings.HardModeWave, settings.HardModeChallenge, token);
    engine::Log::Info("Auto play started");
}

void AutoPlayService::DisableAutoPlay() {
    // The cancelled source stays in place, and IsRunning reads the stopped state from it.
    if (_cts) _cts->Cancel();
    _battleRunData.AutoPlayEnabled = false;
    _isEnabled.SetValue(false);
}

// The destructor calls this too, while the controllers still exist to receive the cancellation.
// Neither the run's flag nor IsEnabled changes.
void AutoPlayService::Dispose() {
    if (_cts) _cts->Cancel();
}

}  // namespace game
