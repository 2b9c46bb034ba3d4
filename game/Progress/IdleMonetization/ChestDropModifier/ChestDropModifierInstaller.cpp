/*
 * Adds the chest drop boost to the game in two separate steps: one registers its module with its
 * saved state, the other makes its configuration type known. The installation also hooks a check
 * of the configuration into the container's build, so wrong times surface before the module is
 * used.
 */
#include "game/Progress/IdleMonetization/ChestDropModifier/ChestDropModifierInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Progress/IdleMonetization/ChestDropModifier/ChestDropModifierModule.h"
#include "game/Progress/IdleMonetization/ChestDropModifier/ChestDropModifierModuleConfig.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ChestDropModifierInstaller::InstallChestDropModifier(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<ChestDropModifierModuleState,
                                                                 ChestDropModifierModule>(builder);
        // A broken boost fails the start, named, rather than the first ad watched for it.
        builder.RegisterBuildCallback([](engine::Container& c) {
            // TryResolve gives null when no configuration is registered, and the check is then
            // skipped; Validate throws on bad times, which aborts the callback.
            if (const auto* config = c.TryResolve<ChestDropModifierModuleConfig>()) config->Validate();
        });
    });
}

void ChestDropModifierInstaller::RegisterChestDropModifierTypes(FeatureTypes& types) {
    types.Record<ChestDropModifierModuleConfig>();
}

}  // namespace game
