/*
 * Registers BattleRunAnalytics as a singleton of the run, under its own type and the start
 * interface through which it is started. The UI extensions are scoped and also answer for
 * IPurchaseSourceTracker, so users of the tracker need not know the concrete type.
 */
#include "game/Battle/RunAnalytics/BattleRunAnalyticsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Battle/RunAnalytics/AnalyticsUIExtensions.h"
#include "game/Battle/RunAnalytics/BattleRunAnalytics.h"
#include "game/Core/App/Analytics/IPurchaseSourceTracker.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void BattleRunAnalyticsInstaller::InstallBattleRunAnalytics(const FeatureRows& rows) {
    rows.CommonScoped([](engine::ContainerBuilder& builder) {
        builder.Register<AnalyticsUIExtensions>(engine::Lifespan::Scoped)
            .AsSelf()
            .As<IPurchaseSourceTracker>();
    });
    rows.BattleRun([](engine::ContainerBuilder& builder) {
        builder.Register<BattleRunAnalytics>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
}

}  // namespace game
