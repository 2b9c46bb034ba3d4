/*
 * Joins the camera framings to the game in two steps: the controller goes into the meta scene's
 * container, and the settings config is registered as a record type.
 */
#include "game/Meta/MetaScene/MetaCamera/MetaCameraInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Meta/MetaScene/MetaCamera/MetaCameraController.h"
#include "game/Meta/MetaScene/MetaCamera/MetaCameraSettingsConfig.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void MetaCameraInstaller::InstallMetaCamera(const FeatureRows& rows) {
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        // Registered under its own type, which is how PlayerInventory takes it.
        builder.Register<MetaCameraController>(engine::Lifespan::Scoped).AsSelf();
    });
}

void MetaCameraInstaller::RegisterMetaCameraTypes(FeatureTypes& types) {
    types.Record<MetaCameraSettingsConfig>();
}

}  // namespace game
