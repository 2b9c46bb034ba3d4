/*
 * Puts the chest window service and the replacement helper into the meta scene's container, and
 * registers the two windows as component types.
 */
#include "game/Meta/ChestSpeedUp/UI/ChestWindowsUiInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Meta/ChestSpeedUp/UI/ChestReplacementPopup.h"
#include "game/Meta/ChestSpeedUp/UI/ChestWindowService.h"
#include "game/Meta/ChestSpeedUp/UI/IdleChestsHelper.h"
#include "game/Meta/ChestSpeedUp/UI/OpenChestWindow.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ChestWindowsUiInstaller::InstallChestWindowsUi(const FeatureRows& rows) {
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        // Registered by its interface, so users ask for IChestWindowService and not for the class.
        builder.Register<ChestWindowService>(engine::Lifespan::Scoped).AsInterfaces();
        // As an entry point the helper gets its Initialize call, which subscribes it.
        builder.RegisterEntryPoint<IdleChestsHelper>().AsSelf();
    });
}

void ChestWindowsUiInstaller::RegisterChestWindowsUiTypes(FeatureTypes& types) {
    types.Component<OpenChestWindow>();
    types.Component<ChestReplacementPopup>();
}

}  // namespace game
