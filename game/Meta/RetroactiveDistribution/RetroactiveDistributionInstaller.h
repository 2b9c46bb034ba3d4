#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the one-time look-back grants join the game: their module with its record, and their settings.
class RetroactiveDistributionInstaller {
public:
    static void InstallRetroactiveDistribution(const FeatureRows& rows);
    static void RegisterRetroactiveDistributionTypes(FeatureTypes& types);
};

}  // namespace game
