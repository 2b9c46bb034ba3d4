#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the collectables join the game (FeatureRows.h, FeatureTypes.h): the module with its record in the
// meta list, among the effects providers of battles; the sets' record type.
class CollectablesInstaller {
public:
    static void InstallCollectables(const FeatureRows& rows);
    static void RegisterCollectablesTypes(FeatureTypes& types);
};

}  // namespace game
