/*
 * Registers RunRecordLog as an entry point through the rows' battle-run hook, on whichever
 * container builder that callback is given.
 */
#include "game/Battle/RunRecord/RunRecordLogInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Battle/RunRecord/RunRecordLog.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void RunRecordLogInstaller::InstallRunRecordLog(const FeatureRows& rows) {
    rows.BattleRun([](engine::ContainerBuilder& builder) { builder.RegisterEntryPoint<RunRecordLog>(); });
}

}  // namespace game
