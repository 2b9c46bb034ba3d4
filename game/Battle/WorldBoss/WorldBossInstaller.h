#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/ChallengeModes/WorldBoss joins the game (FeatureRows.h, FeatureTypes.h): the card
// moments of the world boss's battle scene (its Battle part) and its types.
class WorldBossInstaller {
public:
    // The world boss battle scene's card moments.
    struct Battle {};

    static void InstallWorldBoss(const FeatureRows& rows);
    static void RegisterWorldBossTypes(FeatureTypes& types);
};

}  // namespace game
