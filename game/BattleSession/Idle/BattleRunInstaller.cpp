/*
 * Registers BattleRunData in the battle run's list as a singleton under its own type, so consumers
 * in one container share one record.
 */
#include "game/BattleSession/Idle/BattleRunInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/BattleSession/Idle/BattleRunData.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void BattleRunInstaller::InstallBattleRun(const FeatureRows& rows) {
    rows.BattleRun([](engine::ContainerBuilder& builder) {
        builder.Register<BattleRunData>(engine::Lifespan::Singleton).AsSelf();
    });
}

}  // namespace game
