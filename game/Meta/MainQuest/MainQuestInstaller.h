#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/MainQuest joins the game (FeatureTypes.h): its message types.
class MainQuestInstaller {
public:
    static void RegisterMainQuestTypes(FeatureTypes& types);
};

}  // namespace game
