#pragma once

#include "engine/messaging/IPublisher.h"
#include "game/Battle/Boosters/Data/WorldBoss/WorldBossEarlyFinishBoosterData.h"
#include "game/Battle/Units/BoosterEvents.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"

namespace game {

class BattleRunData;
class IdleLevelDataHolder;
class UiWindowsManager;

// At activation, in this order: multiplies the world-boss score (the run's dealt damage), tells the
// battle to finish early and ends the run as a win. Outside a world-boss battle it logs an error and
// changes nothing. Leaves the holder at its first tick.
class WorldBossEarlyFinishBooster final : public TypedBoosterEffect<WorldBossEarlyFinishBoosterData> {
public:
    // `levelData` and `windows` may be null (no run): nothing is finished then.
    WorldBossEarlyFinishBooster(const WorldBossEarlyFinishBoosterData& data, ILocksResolver& locksResolver,
                                BattleRunData& runData, engine::IPublisher<ForceFinishBattle>* finish,
                                IdleLevelDataHolder* levelData, UiWindowsManager* windows,
                                EquipType sourceSlot)
        : TypedBoosterEffect(data, locksResolver, sourceSlot),
          _runData(runData),
          _finish(finish),
          _levelData(levelData),
          _windows(windows) {}

    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 0; }
    void Activate(Unit* unit) override;
    void Reactivate(Unit*, bool) override {}
    void Stop(Unit*) override {}
    bool Tick(Unit*, float) override { return false; }

private:
    BattleRunData& _runData;
    engine::IPublisher<ForceFinishBattle>* _finish;
    IdleLevelDataHolder* _levelData;
    UiWindowsManager* _windows;
};

}  // namespace game
