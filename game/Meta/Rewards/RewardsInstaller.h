#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/Rewards joins the game (FeatureTypes.h): its message types.
class RewardsInstaller {
public:
    static void RegisterRewardsTypes(FeatureTypes& types);
};

}  // namespace game
