#pragma once

#include "game/Battle/Boosters/Data/WorldBoss/IncreaseWorldBossScoreBoosterData.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"

namespace game {

class BattleRunData;
class IdleLevelDataHolder;

// Every TickDelay seconds the run's dealt damage (the world-boss score) grows by PointsMultiplier of its
// value then, so the growth compounds. Outside a world-boss battle it logs an error and changes nothing.
class IncreaseWorldBossScoreBooster final : public TypedBoosterEffect<IncreaseWorldBossScoreBoosterData> {
public:
    // `levelData` tells the battle's mode; none counts as no world-boss battle.
    IncreaseWorldBossScoreBooster(const IncreaseWorldBossScoreBoosterData& data,
                                  ILocksResolver& locksResolver, BattleRunData& runData,
                                  const IdleLevelDataHolder* levelData, EquipType sourceSlot)
        : TypedBoosterEffect(data, locksResolver, sourceSlot), _runData(runData), _levelData(levelData) {}

    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 0; }
    void Activate(Unit* unit) override;
    void Reactivate(Unit*, bool) override {}
    void Stop(Unit*) override {}
    bool Tick(Unit* unit, float deltaTime) override;

private:
    BattleRunData& _runData;
    const IdleLevelDataHolder* _levelData;
    bool _inWorldBossBattle = false;
    float _delayLeft = 0;
};

}  // namespace game
