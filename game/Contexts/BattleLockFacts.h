#pragma once

#include <cstdint>

#include "engine/di/TypeList.h"
#include "game/Progress/Economy/Locks/IBattleLockFacts.h"
#include "game/Progress/Economy/Locks/IStatProgressionFacts.h"

namespace game {

class BattleRunData;
class IdleProgressionController;

// What the unlock conditions read of a battle, from the run's record and the level's spawn points:
// registered in the run's scope and in the meta scene's (over its empty record).
class BattleLockFacts final : public IBattleLockFacts {
public:
    using Dependencies = engine::TypeList<BattleRunData&>;
    explicit BattleLockFacts(BattleRunData& run) : _run(run) {}

    std::int32_t KilledEnemies() const override;
    std::int32_t EmptySpawnPoints(EnemyTag tag) const override;

private:
    BattleRunData& _run;
};

// The run's stat upgrades as the unlock conditions read them: registered in the run's scope.
class StatProgressionLockFacts final : public IStatProgressionFacts {
public:
    using Dependencies = engine::TypeList<IdleProgressionController&>;
    explicit StatProgressionLockFacts(IdleProgressionController& progression) : _progression(progression) {}

    bool IsStatBooster(const BoosterEffectData& booster) const override;
    bool IsMaxLvl(const BoosterEffectData& booster) const override;

private:
    IdleProgressionController& _progression;
};

}  // namespace game
