#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/AdBuffs/UI joins the game (FeatureTypes.h): the ad-buff window's component.
class AdBuffsUiInstaller {
public:
    static void RegisterAdBuffsUiTypes(FeatureTypes& types);
};

}  // namespace game
