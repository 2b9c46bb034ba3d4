#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Progress/AdBuffs joins the game (FeatureRows.h, FeatureTypes.h): the ad buffs among the meta
// modules; their message and configuration types.
class AdBuffsInstaller {
public:
    static void InstallAdBuffs(const FeatureRows& rows);
    static void RegisterAdBuffsTypes(FeatureTypes& types);
};

}  // namespace game
