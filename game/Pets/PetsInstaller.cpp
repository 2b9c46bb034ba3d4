/*
 * Adds the pet controller and the pet skins module to the meta module list, through callbacks that
 * receive the container builder.
 */
#include "game/Pets/PetsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/Meta/Modules/MetaModuleRegistration.h"
#include "game/Pets/PetController.h"
#include "game/Pets/PetSkinsModule.h"
#include "game/Pets/PetSkinsModuleStateBuilder.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void PetsInstaller::InstallPets(const FeatureRows& rows) {
    // One controller is shared by all who resolve it, and it is found under its own class.
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        builder.Register<PetController>(engine::Lifespan::Singleton).AsSelf();
    });
}

void PetsInstaller::InstallPetSkins(const FeatureRows& rows) {
    // The skins module is registered together with its state type and the builder of that state,
    // unlike the controller, which is registered alone.
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithStateProvider<PetSkinsModuleState, PetSkinsModule,
                                                          PetSkinsModuleStateBuilder>(builder);
    });
}

}  // namespace game
