/*
 * Registers AnalyticsUIExtensions under its own type; the scope must be able to supply the two
 * services its Dependencies list names.
 */
#include "game/UI/Utils/UiUtilsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/UI/Utils/AnalyticsUIExtensions.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void UiUtilsInstaller::InstallUiUtils(const FeatureRows& rows) {
    rows.CommonScoped([](engine::ContainerBuilder& builder) {
        builder.Register<AnalyticsUIExtensions>(engine::Lifespan::Scoped).AsSelf();
    });
}

}  // namespace game
