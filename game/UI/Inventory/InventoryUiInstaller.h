#pragma once

namespace game {

class FeatureTypes;

// How the inventory screens join the game (FeatureTypes.h): their component and message types.
class InventoryUiInstaller {
public:
    static void RegisterInventoryUiTypes(FeatureTypes& types);
};

}  // namespace game
