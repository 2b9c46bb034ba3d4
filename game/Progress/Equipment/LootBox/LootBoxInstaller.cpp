/*
 * Registers the loot box module with its saved record, declares the message and record types, and
 * checks every loot box definition at the start. The check hangs on a build callback because it
 * needs the definitions provider, which can only be resolved once the container is built. An
 * exception from it leaves through that callback.
 */
#include "game/Progress/Equipment/LootBox/LootBoxInstaller.h"

#include <map>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Data/LootBox/FixedLootBoxConfig.h"
#include "game/Data/LootBox/UpgradedLootBoxConfig.h"
#include "game/Data/LootBox/WaveLootBoxConfig.h"
#include "game/Progress/Equipment/LootBox/LootBoxEvents.h"
#include "game/Progress/Equipment/LootBox/LootBoxModule.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void LootBoxInstaller::ValidateLootBoxes(IDefinitionsProvider& definitions) {
    // Maps each box name to the type that took it first, so the exception can name both types of a
    // clash.
    std::map<std::string, std::string> typeOfName;
    for (const LootBoxConfigBase* box : definitions.GetAllOf<LootBoxConfigBase>()) {
        // The saved state of a box is keyed by its name.
        if (auto [taken, added] = typeOfName.emplace(box->Name(), box->Type().FullName()); !added) {
            throw engine::InvalidOperationException("Two loot boxes are named " + box->Name() + " (" +
                                                    taken->second + " and " + box->Type().FullName() + ")");
        }
        // Only these two kinds have level data to check here; any other box passes once its name
        // is unique.
        if (const auto* upgraded = dynamic_cast<const UpgradedLootBoxConfig*>(box)) upgraded->Validate();
        if (const auto* wave = dynamic_cast<const WaveLootBoxConfig*>(box)) wave->Validate();
    }
}

void LootBoxInstaller::InstallLootBox(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        // The state provider and the module are registered together, since the module's
        // constructor takes the LazyState of that record.
        MetaModuleRegistration::RegisterWithDefaultStateProvider<LootBoxModuleState, LootBoxModule>(builder);
        // A box the pulls cannot work with fails the start, naming the box and the field.
        builder.RegisterBuildCallback([](engine::Container& container) {
            ValidateLootBoxes(container.Resolve<IDefinitionsProvider>());
        });
    });
}

void LootBoxInstaller::RegisterLootBoxTypes(FeatureTypes& types) {
    types.Message<LootBoxUpgradedEvent>();
    types.Record<FixedLootBoxConfig>();
    types.Record<UpgradedLootBoxConfig>();
    types.Record<WaveLootBoxConfig>();
}

}  // namespace game
