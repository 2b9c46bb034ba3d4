/*
 * Answers the unlock conditions' questions by passing each one on to the run record, the spawn
 * points or the progression controller, without storing results.
 */
#include "game/Contexts/BattleLockFacts.h"

#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/RunRecord/IdleProgressionController.h"
#include "game/Battle/Units/SpawnPoint.h"

namespace game {

std::int32_t BattleLockFacts::KilledEnemies() const {
    return _run.numbersKilledEnemy;
}

std::int32_t BattleLockFacts::EmptySpawnPoints(EnemyTag tag) const {
    // Asks SpawnPoint's static count directly, not the run record.
    return SpawnPoint::GetEmptyPointsCount(tag);
}

bool StatProgressionLockFacts::IsStatBooster(const BoosterEffectData& booster) const {
    return _progression.IsStatBooster(&booster);
}

bool StatProgressionLockFacts::IsMaxLvl(const BoosterEffectData& booster) const {
    return _progression.IsMaxLvl(&booster);
}

}  // namespace game
