#include "game/Pets/PetsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Pets/PetController.h"
#include "game/Pets/PetSkinsModule.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void PetsInstaller::InstallPets(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        builder.Register<PetController>(engine::Lifespan::Singleton).AsSelf();
        builder.Register<PetSkinsModule>(engine::Lifespan::Singleton).AsSelf();
    });
}

}  // namespace game
