#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/LootBox joins the game (FeatureRows.h, FeatureTypes.h): the loot boxes among the meta
// modules, with their saved record; their message and record types.
class LootBoxInstaller {
public:
    static void InstallLootBox(const FeatureRows& rows);
    static void RegisterLootBoxTypes(FeatureTypes& types);
};

}  // namespace game
