/*
 * Registers the skin delivery's message type; a further message of this feature needs its own row
 * here.
 */
#include "game/Meta/PetSkinsDelivery/PetSkinsDeliveryInstaller.h"

#include "game/Meta/PetSkinsDelivery/PetSkinsDeliveryEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void PetSkinsDeliveryInstaller::RegisterPetSkinsDeliveryTypes(FeatureTypes& types) {
    types.Message<SkinDeliveryEvent>();
}

}  // namespace game
