#include "game/Meta/EquipmentSystem/EquipmentSystemInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Meta/EquipmentSystem/EquipmentEvents.h"
#include "game/Meta/EquipmentSystem/EquipmentModule.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void EquipmentSystemInstaller::InstallEquipmentSystem(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        builder.Register<EquipmentModule>(engine::Lifespan::Singleton).AsSelf();
    });
}

void EquipmentSystemInstaller::RegisterEquipmentSystemTypes(FeatureTypes& types) {
    types.Message<EquipmentChanged>();
    types.Message<NotEnoughEnergyForEquipEvent>();
}

}  // namespace game
