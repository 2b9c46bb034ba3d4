/*
 * Wires the parts feature into the container and declares its message and record types.
 * InstallParts adds the meta modules together with a check that runs as a build callback, while
 * RegisterPartsTypes covers the types those modules publish or read. Both only register: the
 * modules themselves are made by the container.
 */
#include "game/Progress/Equipment/Parts/PartsInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/Idle/Parts/BodyPartTiersGroup.h"
#include "game/Data/Idle/Parts/GadgetPartTiersGroup.h"
#include "game/Data/Idle/Parts/GamepadPartTiersGroup.h"
#include "game/Data/Idle/Parts/GlobalPartsConfig.h"
#include "game/Data/Idle/Parts/PartExpConfig.h"
#include "game/Data/Idle/Rarity/RarityCraftConfig.h"
#include "game/Progress/Equipment/Parts/PartEvents.h"
#include "game/Progress/Equipment/Parts/PartsConfigValidator.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Progress/Equipment/Parts/RarityCraftModule.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void PartsInstaller::InstallParts(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        builder
            .RegisterFactory(engine::Lifespan::Singleton,
                             [](engine::Container& container) {
                                 // Definitions are resolved as a must, while the resource provider
                                 // and the clock may be absent and are then passed as null, which
                                 // the catalog handles. The singleton is offered both as itself
                                 // and as the interface, so both kinds of user share one random
                                 // generator and one set of warnings already given.
                                 return std::make_unique<PartsModule>(
                                     &container.Resolve<IDefinitionsProvider>(),
                                     container.TryResolve<IResourceProvider>(),
                                     container.TryResolve<ITimeProvider>());
                             })
            .AsSelf()
            .As<IPartsCatalog>();
        builder.Register<PartsUpgradeModule>(engine::Lifespan::Singleton).AsSelf();
        MetaModuleRegistration::RegisterWithDefaultStateProvider<RarityCraftState, RarityCraftModule>(
            builder);
        // A configuration the parts cannot work with fails the start, naming the record and the field.
        builder.RegisterBuildCallback([](engine::Container& container) {
            // The definitions come from the container handed to the callback, since none can be
            // resolved while registrations are still being added.
            PartsConfigValidator::Validate(container.Resolve<IDefinitionsProvider>());
        });
    });
}

void PartsInstaller::RegisterPartsTypes(FeatureTypes& types) {
    types.Message<ItemUpgradedEvent>();
    types.Message<ItemUpgradedToLevelEvent>();
    types.Message<RarityChanged>();
    types.Message<TransferRarityEvent>();
    // The three group kinds are registered one by one, so a new kind of part group needs its own
    // line here.
    types.Record<GlobalPartsConfig>();
    types.Record<BodyPartTiersGroup>();
    types.Record<GadgetPartTiersGroup>();
    types.Record<GamepadPartTiersGroup>();
    types.Record<PartExpConfig>();
    types.Record<RarityCraftConfig>();
}

}  // namespace game
