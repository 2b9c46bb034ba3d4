#pragma once

namespace game {

class FeatureTypes;

// How game/QuickAds joins the game (FeatureTypes.h): its message types.
class QuickAdsInstaller {
public:
    static void RegisterQuickAdsTypes(FeatureTypes& types);
};

}  // namespace game
