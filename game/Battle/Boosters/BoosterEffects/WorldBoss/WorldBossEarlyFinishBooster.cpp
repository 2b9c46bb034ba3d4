/*
 * Ends a world-boss battle from within Activate, which changes the run's shared score record and
 * then sets off the finish through a publisher and a run callback, each skipped when absent.
 */
#include "game/Battle/Boosters/BoosterEffects/WorldBoss/WorldBossEarlyFinishBooster.h"

#include "engine/core/Log.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"

namespace game {

void WorldBossEarlyFinishBooster::Activate(Unit*) {
    // Past this guard _levelData is known to be non-null, which the FinishRun call below relies
    // on.
    if (!_levelData || _levelData->Mode != LevelMode::WorldBoss) {
        engine::Log::Error(EffectData().Id() + " finishes only a world-boss battle");
        return;
    }
    // The score is multiplied before anyone told of the finish reads it.
    _runData.SetDealtDamage(_runData.DamageDealt.Value() * EffectData().ScoreMultiplier);
    if (_finish) _finish->Publish(ForceFinishBattle{});
    if (_levelData->FinishRun && _windows) _levelData->FinishRun(*_windows, _runData, RunEndType::Win);
}

}  // namespace game
