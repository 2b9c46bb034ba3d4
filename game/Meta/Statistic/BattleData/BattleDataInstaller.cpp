/*
 * Registers the battle data collector in the battle scene's container with a scoped lifetime, so
 * its data belongs to one scope and is not shared between battles.
 */
#include "game/Meta/Statistic/BattleData/BattleDataInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Meta/Statistic/BattleData/BattleDataCollector.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void BattleDataInstaller::InstallBattleData(const FeatureRows& rows) {
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        builder.Register<BattleDataCollector>(engine::Lifespan::Scoped).AsSelf();
    });
}

}  // namespace game
