#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How game/Meta/SocialAchievements joins the game (FeatureRows.h, FeatureTypes.h): the reporting
// service among the after-sign-in services of the root, and its message types.
class SocialAchievementsInstaller {
public:
    static void InstallSocialAchievements(const FeatureRows& rows);
    static void RegisterSocialAchievementsTypes(FeatureTypes& types);
};

}  // namespace game
