#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/LootBox joins the game (FeatureTypes.h): its message types.
class LootBoxInstaller {
public:
    static void RegisterLootBoxTypes(FeatureTypes& types);
};

}  // namespace game
