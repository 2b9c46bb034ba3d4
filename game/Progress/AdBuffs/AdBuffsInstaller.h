#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/AdBuffs joins the game (FeatureTypes.h): its message types.
class AdBuffsInstaller {
public:
    static void RegisterAdBuffsTypes(FeatureTypes& types);
};

}  // namespace game
