#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/Shop joins the game (FeatureRows.h, FeatureTypes.h): the shop's module with its saved
// counters, its messages and the shop item records.
class ShopInstaller {
public:
    static void InstallShop(const FeatureRows& rows);
    static void RegisterShopTypes(FeatureTypes& types);
};

}  // namespace game
