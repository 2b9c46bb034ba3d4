/*
 * Puts the achievement reporting service into the meta module container and declares the message
 * type it subscribes to.
 */
#include "game/Meta/SocialAchievements/SocialAchievementsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Meta/SocialAchievements/SocialAchievementEvents.h"
#include "game/Meta/SocialAchievements/SocialAchievementService.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void SocialAchievementsInstaller::InstallSocialAchievements(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        // One shared instance serves the class and its listed interfaces, so whoever starts or
        // disposes it through an interface reaches the same subscriptions.
        builder.Register<SocialAchievementService>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
}

void SocialAchievementsInstaller::RegisterSocialAchievementsTypes(FeatureTypes& types) {
    types.Message<SocialAchievementTriggered>();
}

}  // namespace game
