/*
 * Forwards completed achievement steps to the platform reporter by two routes: one at a time as
 * they are triggered, and all together when the user signs in.
 */
#include "game/Meta/SocialAchievements/SocialAchievementService.h"

#include "game/Core/Social/ISocialAchievementEntity.h"
#include "game/Meta/SocialAchievements/ICompletedAchievementsProvider.h"

namespace game {

SocialAchievementService::SocialAchievementService(ISocialAchievementReporter& reporter,
                                                   ICompletedAchievementsProvider& achievements,
                                                   engine::ISubscriber<SocialAchievementTriggered>& triggered)
    : _reporter(reporter), _streamHighlightsModule(achievements) {
    // Sends the whole list at each sign-in, so steps completed before it are reported too; a step
    // may therefore be reported more than once.
    _onAuthenticate = _reporter.OnUserAuthenticate().Subscribe([this](const UserAuthenticated&) {
        for (const ISocialAchievementEntity* step : _streamHighlightsModule.GetCompletedAchievements()) {
            if (step) _reporter.ReportAchievement(*step, 100, nullptr);
        }
    });
    _sub = triggered.Subscribe([this](const SocialAchievementTriggered& message) {
        // A message without an entity is ignored.
        if (message.AchievementEntity) _reporter.ReportAchievement(*message.AchievementEntity, 100, nullptr);
    });
}

// Both handlers capture this service, so they have to be disconnected before it goes away.
void SocialAchievementService::Dispose() {
    _onAuthenticate.Dispose();
    _sub.Dispose();
}

}  // namespace game
