#include "game/Progress/Equipment/LootBox/LootBoxInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Data/LootBox/FixedLootBoxConfig.h"
#include "game/Progress/Equipment/LootBox/LootBoxEvents.h"
#include "game/Progress/Equipment/LootBox/LootBoxModule.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void LootBoxInstaller::InstallLootBox(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<LootBoxModuleState, LootBoxModule>(builder);
    });
}

void LootBoxInstaller::RegisterLootBoxTypes(FeatureTypes& types) {
    types.Message<LootBoxUpgradedEvent>();
    types.Record<FixedLootBoxConfig>();
}

}  // namespace game
