#include "game/Battle/Statistic/BattleDataInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Battle/Statistic/BattleDataCollector.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void BattleDataInstaller::InstallBattleData(const FeatureRows& rows) {
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        builder.Register<BattleDataCollector>(engine::Lifespan::Scoped).AsSelf();
        // Nothing asks for the collector: it records the battle from the scene's start.
        builder.RegisterBuildCallback(
            [](engine::Container& container) { container.Resolve<BattleDataCollector>(); });
    });
}

}  // namespace game
