#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the rewarded ads join the game (FeatureRows.h): the mediation adapter in the root, the ad
// manager scoped per scene scope, the pacing module among the meta modules; their messages, settings
// and windows.
class AdvertisementInstaller {
public:
    static void InstallAdvertisement(const FeatureRows& rows);
    static void RegisterAdvertisementTypes(FeatureTypes& types);
};

}  // namespace game
