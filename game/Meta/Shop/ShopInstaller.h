#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/Shop joins the game (FeatureTypes.h): its message types.
class ShopInstaller {
public:
    static void RegisterShopTypes(FeatureTypes& types);
};

}  // namespace game
