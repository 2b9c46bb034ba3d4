#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;
class IDefinitionsProvider;

// How the loot boxes join the game (FeatureRows.h, FeatureTypes.h): the loot boxes among the meta
// modules, with their saved record; their message and record types.
class LootBoxInstaller {
public:
    static void InstallLootBox(const FeatureRows& rows);
    static void RegisterLootBoxTypes(FeatureTypes& types);
    // Throws InvalidOperationException for two boxes of one name, and for a leveled box its data rules
    // out (WaveLootBoxConfig::Validate, UpgradedLootBoxConfig::Validate).
    static void ValidateLootBoxes(IDefinitionsProvider& definitions);
};

}  // namespace game
