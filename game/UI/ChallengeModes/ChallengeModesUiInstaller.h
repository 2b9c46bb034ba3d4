#pragma once

namespace game {

class FeatureTypes;

// How game/UI/ChallengeModes joins the game (FeatureTypes.h): the components of the modes tab and of the
// entry pop-ups.
class ChallengeModesUiInstaller {
public:
    static void RegisterChallengeModesUiTypes(FeatureTypes& types);
};

}  // namespace game
