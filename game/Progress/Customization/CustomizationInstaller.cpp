/*
 * Wires profile customisation into the game: one method registers the module with its state and
 * state builder, the other its message and config types.
 */
#include "game/Progress/Customization/CustomizationInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Progress/Customization/CustomizationConfig.h"
#include "game/Progress/Customization/CustomizationEvents.h"
#include "game/Progress/Customization/CustomizationModule.h"
#include "game/Progress/Customization/CustomizationStateBuilder.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void CustomizationInstaller::InstallCustomization(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        // The module's main constructor takes a lazy state, and this registration pairs it with
        // the builder of that state.
        MetaModuleRegistration::RegisterWithStateProvider<CustomizationState, CustomizationModule,
                                                          CustomizationStateBuilder>(builder);
    });
}

void CustomizationInstaller::RegisterCustomizationTypes(FeatureTypes& types) {
    types.Message<CustomizationChangedEvent>();
    // The module reads this config for the compensation of a duplicate cosmetic.
    types.Record<CustomizationConfig>();
}

}  // namespace game
