/*
 * Adds the pet controller, the skins module and the skin definition types to the lists that the
 * caller passes in.
 */
#include "game/Progress/Pets/PetsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Progress/Pets/Data/PetSkinConfig.h"
#include "game/Progress/Pets/Data/PetsSkinsGlobalConfig.h"
#include "game/Progress/Pets/PetController.h"
#include "game/Progress/Pets/PetSkinsModule.h"
#include "game/Progress/Pets/PetSkinsModuleStateBuilder.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void PetsInstaller::InstallPets(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        // One shared controller answers for its own type and for both effect interfaces, so player
        // and enemy effects come from the same instance.
        builder.Register<PetController>(engine::Lifespan::Singleton)
            .AsSelf()
            .As<IPlayerEffectsProvider>()
            .As<IEnemyEffectsProvider>();
    });
}

void PetsInstaller::InstallPetSkins(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        // The skins name their own state builder because a new record must be filled from the
        // definitions rather than start empty.
        MetaModuleRegistration::RegisterWithStateProvider<PetSkinsModuleState, PetSkinsModule,
                                                          PetSkinsModuleStateBuilder>(builder);
    });
}

void PetsInstaller::RegisterPetsTypes(FeatureTypes& types) {
    // PetSkinConfig is the record type that the state builder walks for the starting skins.
    types.Record<PetSkinConfig>();
    types.Record<PetsSkinsGlobalConfig>();
}

}  // namespace game
