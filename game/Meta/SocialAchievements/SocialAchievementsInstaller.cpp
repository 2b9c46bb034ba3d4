#include "game/Meta/SocialAchievements/SocialAchievementsInstaller.h"

#include "game/Meta/SocialAchievements/SocialAchievementEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void SocialAchievementsInstaller::RegisterSocialAchievementsTypes(FeatureTypes& types) {
    types.Message<SocialAchievementTriggered>();
}

}  // namespace game
