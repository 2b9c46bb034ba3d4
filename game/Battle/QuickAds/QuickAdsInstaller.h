#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/QuickAds joins the game (FeatureRows.h, FeatureTypes.h): the daily counts of the offers, the
// check of their configuration, their records and messages.
class QuickAdsInstaller {
public:
    static void InstallQuickAds(const FeatureRows& rows);
    static void RegisterQuickAdsTypes(FeatureTypes& types);
};

}  // namespace game
