#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/SocialAchievements joins the game (FeatureTypes.h): its message types.
class SocialAchievementsInstaller {
public:
    static void RegisterSocialAchievementsTypes(FeatureTypes& types);
};

}  // namespace game
