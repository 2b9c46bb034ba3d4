/*
 * Hands FeatureRows one registration callback for the root and one for the meta modules; as
 * singletons, the clock's sync offset and cached first start time are shared by all its users.
 */
#include "game/Core/App/Time/MetaUtilsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Time/Ticker.h"
#include "game/Core/App/Time/TimeProvider.h"
#include "game/Core/App/Time/TimerUtils.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void MetaUtilsInstaller::InstallMetaUtils(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        builder.Register<Ticker>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        // The interface registration serves TimerUtils, which depends on ITimeProvider&.
        builder.Register<TimeProvider>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
        builder.Register<TimerUtils>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
}

}  // namespace game
