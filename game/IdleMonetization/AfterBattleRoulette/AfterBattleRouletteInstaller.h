#pragma once

namespace game {

class FeatureRows;

// How the lose-screen roulette joins the game (FeatureRows.h): its record in the meta list.
class AfterBattleRouletteInstaller {
public:
    static void InstallAfterBattleRoulette(const FeatureRows& rows);
};

}  // namespace game
