#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/MainQuest/UI joins the game (FeatureTypes.h): the main quest's panel.
class MainQuestUiInstaller {
public:
    static void RegisterMainQuestUiTypes(FeatureTypes& types);
};

}  // namespace game
