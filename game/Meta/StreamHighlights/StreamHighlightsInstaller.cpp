/*
 * Registers the achievements module with its saved state and declares the two data types it is
 * configured from.
 */
#include "game/Meta/StreamHighlights/StreamHighlightsInstaller.h"

#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Meta/StreamHighlights/StreamHighlightsCategory.h"
#include "game/Meta/StreamHighlights/StreamHighlightsConfig.h"
#include "game/Meta/StreamHighlights/StreamHighlightsModule.h"
#include "game/Meta/StreamHighlights/StreamHighlightsModuleState.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void StreamHighlightsInstaller::InstallStreamHighlights(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        // The module's constructor asks for a lazy state of exactly this type, so the two types
        // have to be registered as a pair.
        MetaModuleRegistration::RegisterWithDefaultStateProvider<StreamHighlightsModuleState,
                                                                 StreamHighlightsModule>(builder);
    });
}

void StreamHighlightsInstaller::RegisterStreamHighlightsTypes(FeatureTypes& types) {
    // The module reads all categories for its task controller and one config for its ranks, so
    // both types must be known as records.
    types.Record<StreamHighlightsCategory>();
    types.Record<StreamHighlightsConfig>();
}

}  // namespace game
