#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/LevelPassStatistic joins the game (FeatureTypes.h): its message types.
class LevelPassStatisticInstaller {
public:
    static void RegisterLevelPassStatisticTypes(FeatureTypes& types);
};

}  // namespace game
