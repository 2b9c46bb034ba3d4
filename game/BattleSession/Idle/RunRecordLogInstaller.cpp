/*
 * Adds RunRecordLog to the battle run's registrations as an entry point, through the same
 * BattleRun row that other run features use.
 */
#include "game/BattleSession/Idle/RunRecordLogInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/BattleSession/Idle/RunRecordLog.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void RunRecordLogInstaller::InstallRunRecordLog(const FeatureRows& rows) {
    rows.BattleRun([](engine::ContainerBuilder& builder) { builder.RegisterEntryPoint<RunRecordLog>(); });
}

}  // namespace game
