#include "game/Meta/EquipmentSystem/EquipmentSystemInstaller.h"

#include "game/Meta/EquipmentSystem/EquipmentEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void EquipmentSystemInstaller::RegisterEquipmentSystemTypes(FeatureTypes& types) {
    types.Message<EquipmentChanged>();
    types.Message<NotEnoughEnergyForEquipEvent>();
}

}  // namespace game
