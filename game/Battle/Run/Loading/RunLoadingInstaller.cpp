/*
 * Registers the run loading module as one singleton among the meta modules, so its own type and
 * both loading interfaces resolve to the same object.
 */
#include "game/Battle/Run/Loading/RunLoadingInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Battle/Run/Loading/IdleLoadingModule.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void RunLoadingInstaller::InstallRunLoading(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        builder.Register<IdleLoadingModule>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
}

}  // namespace game
