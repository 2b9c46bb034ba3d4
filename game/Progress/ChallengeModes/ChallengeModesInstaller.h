#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/ChallengeModes joins the game (FeatureRows.h, FeatureTypes.h).
class ChallengeModesInstaller {
public:
    static void InstallChallengeModes(const FeatureRows& rows);
    static void RegisterChallengeModesTypes(FeatureTypes& types);
};

}  // namespace game
