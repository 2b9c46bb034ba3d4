/*
 * Ties the customization feature into the game's two registration steps. One registers the module
 * together with its state and the builder that supplies that state, inside the callback that
 * receives the container builder; the other declares the change event as a message type and the
 * config as a record type.
 */
#include "game/Meta/Customization/CustomizationInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/Core/Meta/Modules/MetaModuleRegistration.h"
#include "game/Meta/Customization/CustomizationConfig.h"
#include "game/Meta/Customization/CustomizationEvents.h"
#include "game/Meta/Customization/CustomizationModule.h"
#include "game/Meta/Customization/CustomizationStateBuilder.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void CustomizationInstaller::InstallCustomization(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithStateProvider<CustomizationState, CustomizationModule,
                                                          CustomizationStateBuilder>(builder);
    });
}

void CustomizationInstaller::RegisterCustomizationTypes(FeatureTypes& types) {
    types.Message<CustomizationChangedEvent>();
    types.Record<CustomizationConfig>();
}

}  // namespace game
