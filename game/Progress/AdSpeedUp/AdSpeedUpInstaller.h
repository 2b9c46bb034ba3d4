#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/IdleMonetization/AdSpeedUp joins the game (FeatureRows.h, FeatureTypes.h): the speed-up's
// module, the check of its configuration and its record.
class AdSpeedUpInstaller {
public:
    static void InstallAdSpeedUp(const FeatureRows& rows);
    static void RegisterAdSpeedUpTypes(FeatureTypes& types);
};

}  // namespace game
