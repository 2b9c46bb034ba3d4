#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/AdRoulette joins the game (FeatureRows.h, FeatureTypes.h): the module with its record in
// the meta list; its settings record, the hub icon and the window among the types.
class AdRouletteInstaller {
public:
    static void InstallAdRoulette(const FeatureRows& rows);
    static void RegisterAdRouletteTypes(FeatureTypes& types);
};

}  // namespace game
