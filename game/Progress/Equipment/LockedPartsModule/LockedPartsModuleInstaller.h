#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/LockedPartsModule joins the game (FeatureRows.h, FeatureTypes.h): the module with its
// record in the meta list, and its message types.
class LockedPartsModuleInstaller {
public:
    static void InstallLockedPartsModule(const FeatureRows& rows);
    static void RegisterLockedPartsModuleTypes(FeatureTypes& types);
};

}  // namespace game
