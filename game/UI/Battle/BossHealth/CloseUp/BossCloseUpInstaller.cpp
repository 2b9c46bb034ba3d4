/*
 * Adds a registration step to the battle scene's row, which binds BossCloseUpWindow to
 * IBossCloseUpWindow, so that users depend on the interface alone.
 */
#include "game/UI/Battle/BossHealth/CloseUp/BossCloseUpInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/UI/Battle/BossHealth/CloseUp/BossCloseUpWindow.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void BossCloseUpInstaller::InstallBossCloseUp(const FeatureRows& rows) {
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        builder.Register<BossCloseUpWindow>(engine::Lifespan::Scoped).As<IBossCloseUpWindow>();
    });
}

}  // namespace game
