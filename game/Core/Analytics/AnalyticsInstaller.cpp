/*
 * Registers the local analytics provider and the lazy handle as root singletons, so everything
 * that resolves them shares one provider and thus one output stream.
 */
#include "game/Core/Analytics/AnalyticsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/Analytics/AnalyticsProviders/LocalAnalyticsProvider.h"
#include "game/Core/Analytics/LazyAnalytics.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void AnalyticsInstaller::InstallAnalytics(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        builder.Register<LocalAnalyticsProvider>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
        builder.Register<LazyAnalytics>(engine::Lifespan::Singleton).AsSelf();
    });
}

}  // namespace game
