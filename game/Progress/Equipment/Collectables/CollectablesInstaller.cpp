/*
 * Registers the collectables feature with the game: the module together with its state through the
 * meta module list, and the set configuration as a record type.
 */
#include "game/Progress/Equipment/Collectables/CollectablesInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Data/Idle/Collectables/CollectableSetConfig.h"
#include "game/Progress/Equipment/Collectables/CollectablesModule.h"
#include "game/Progress/Equipment/Collectables/CollectablesState.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void CollectablesInstaller::InstallCollectables(const FeatureRows& rows) {
    // The lambda captures nothing, so it does not matter to it when the registration runs or how
    // long rows lives.
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<CollectablesState, CollectablesModule>(
            builder);
    });
}

void CollectablesInstaller::RegisterCollectablesTypes(FeatureTypes& types) {
    types.Record<CollectableSetConfig>();
}

}  // namespace game
