#pragma once

namespace game {

class FeatureTypes;

// How game/UI/Shop joins the game (FeatureTypes.h): its message types and the replenish windows.
class ShopUiInstaller {
public:
    static void RegisterShopUiTypes(FeatureTypes& types);
};

}  // namespace game
