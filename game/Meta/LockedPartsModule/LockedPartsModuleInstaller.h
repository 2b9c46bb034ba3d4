#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/LockedPartsModule joins the game (FeatureTypes.h): its message types.
class LockedPartsModuleInstaller {
public:
    static void RegisterLockedPartsModuleTypes(FeatureTypes& types);
};

}  // namespace game
