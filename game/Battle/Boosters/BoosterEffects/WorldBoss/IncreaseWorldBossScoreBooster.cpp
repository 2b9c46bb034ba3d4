/*
 * Raises the run's dealt damage at intervals during a world-boss battle: Activate decides once
 * whether the battle counts, and Tick runs its countdown on that stored answer.
 */
#include "game/Battle/Boosters/BoosterEffects/WorldBoss/IncreaseWorldBossScoreBooster.h"

#include "engine/core/Log.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"

namespace game {

void IncreaseWorldBossScoreBooster::Activate(Unit*) {
    _delayLeft = EffectData().TickDelay;
    _inWorldBossBattle = _levelData && _levelData->Mode == LevelMode::WorldBoss;
    if (!_inWorldBossBattle)
        engine::Log::Error(EffectData().Id() + " raises the world-boss score only in a world-boss battle");
}

bool IncreaseWorldBossScoreBooster::Tick(Unit*, float deltaTime) {
    if (!_inWorldBossBattle) return true;
    _delayLeft -= deltaTime;
    if (_delayLeft <= 0) {
        // With 1000 dealt and a multiplier of 0.1 this adds 100, and 110 the next time. One tick
        // adds at most once, however long deltaTime is.
        _runData.AddDealtDamage(_runData.DamageDealt.Value() * EffectData().PointsMultiplier);
        // Time past the increase is not carried over.
        _delayLeft = EffectData().TickDelay;
    }
    return true;
}

}  // namespace game
