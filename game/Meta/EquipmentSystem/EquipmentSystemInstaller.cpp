/*
 * Registers the equipment module as a singleton and declares the feature's messages and its
 * configuration record. The module is completed inside its factory, so whoever resolves it first
 * already gets the default equipment in place.
 */
#include "game/Meta/EquipmentSystem/EquipmentSystemInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/Core/Definitions/IDefinitionsProvider.h"
#include "game/Data/Idle/Parts/DefaultEquipmentData.h"
#include "game/Meta/EquipmentSystem/EquipmentEvents.h"
#include "game/Meta/EquipmentSystem/EquipmentModule.h"
#include "game/Meta/Parts/PartsModule.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void EquipmentSystemInstaller::InstallEquipmentSystem(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        // A new player starts with the default set of the configuration, when it has one.
        builder
            .RegisterFactory(engine::Lifespan::Singleton,
                             [](engine::Container& container) {
                                 // The lookups sit inside the factory because they need a
                                 // container, and at registration only the builder is at hand.
                                 auto module = std::make_unique<EquipmentModule>();
                                 auto* definitions = container.TryResolve<IDefinitionsProvider>();
                                 // The module is still returned without definitions, just with no
                                 // default set applied.
                                 if (!definitions) return module;
                                 const auto& defaults = definitions->GetAllOf<DefaultEquipmentData>();
                                 // When the configuration lists several sets, the first one
                                 // counts, the same choice that EquipmentModuleStateBuilder makes
                                 // for a default state. The parts module is optional here too.
                                 if (!defaults.empty())
                                     module->SetupDefaultEquipment(*defaults.front(), container,
                                                                   container.TryResolve<PartsModule>());
                                 return module;
                             })
            .AsSelf();
    });
}

void EquipmentSystemInstaller::RegisterEquipmentSystemTypes(FeatureTypes& types) {
    types.Message<EquipmentChanged>();
    types.Message<NotEnoughEnergyForEquipEvent>();
    // This is the definition type that the factory above asks the provider for.
    types.Record<DefaultEquipmentData>();
}

}  // namespace game
