#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the lose-screen roulette and the multiply join the game (FeatureRows.h, FeatureTypes.h): the saved
// record and the checked table in the meta list, the widgets' component types and the table's record type.
class AfterBattleRouletteInstaller {
public:
    static void InstallAfterBattleRoulette(const FeatureRows& rows);
    static void RegisterAfterBattleRouletteTypes(FeatureTypes& types);
};

}  // namespace game
