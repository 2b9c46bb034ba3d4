#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How combat mastery joins the game (FeatureRows.h, FeatureTypes.h): its module with its record in the
// meta list, its run experience in the run's list, its records and message types.
class CombatMastershipInstaller {
public:
    static void InstallCombatMastership(const FeatureRows& rows);
    static void RegisterCombatMastershipTypes(FeatureTypes& types);
};

}  // namespace game
