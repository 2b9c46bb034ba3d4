#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/PetSkinsDelivery joins the game (FeatureTypes.h): its message types.
class PetSkinsDeliveryInstaller {
public:
    static void RegisterPetSkinsDeliveryTypes(FeatureTypes& types);
};

}  // namespace game
