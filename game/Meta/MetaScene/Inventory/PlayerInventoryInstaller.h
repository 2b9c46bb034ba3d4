#pragma once

namespace game {

class FeatureTypes;

// How game/Units/Players/Inventory joins the game (FeatureTypes.h): the meta scene's player stage.
class PlayerInventoryInstaller {
public:
    static void RegisterPlayerInventoryTypes(FeatureTypes& types);
};

}  // namespace game
