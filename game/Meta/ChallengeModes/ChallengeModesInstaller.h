#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/ChallengeModes joins the game (FeatureTypes.h): its message types.
class ChallengeModesInstaller {
public:
    static void RegisterChallengeModesTypes(FeatureTypes& types);
};

}  // namespace game
