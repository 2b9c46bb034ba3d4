#include "game/Progress/Equipment/Collectables/CollectablesInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Progress/Equipment/Collectables/CollectablesModule.h"
#include "game/Progress/Equipment/Collectables/CollectablesState.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void CollectablesInstaller::InstallCollectables(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<CollectablesState, CollectablesModule>(
            builder);
    });
}

}  // namespace game
