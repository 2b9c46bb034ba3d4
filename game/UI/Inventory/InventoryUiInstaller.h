#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the inventory screens join the game (FeatureRows.h, FeatureTypes.h): the badges' helper of the
// meta scene, their component and message types.
class InventoryUiInstaller {
public:
    static void InstallInventoryUi(const FeatureRows& rows);
    static void RegisterInventoryUiTypes(FeatureTypes& types);
};

}  // namespace game
