#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the golden upgrade joins the game (FeatureRows.h, FeatureTypes.h): its module with its record in
// the meta list, and its records.
class GoldenUpgradeInstaller {
public:
    static void InstallGoldenUpgrade(const FeatureRows& rows);
    static void RegisterGoldenUpgradeTypes(FeatureTypes& types);
};

}  // namespace game
