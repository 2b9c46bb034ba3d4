/*
 * Links a source of completed achievements and a stream of trigger messages to a platform
 * reporter. The class takes the three through its constructor and keeps two subscriptions as
 * members, so its listening is bound to the object and not to a call of Start.
 */
#pragma once

#include "engine/core/IDisposable.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"
#include "game/Core/Social/ISocialAchievementReporter.h"
#include "game/Meta/SocialAchievements/SocialAchievementEvents.h"

namespace game {

class ICompletedAchievementsProvider;

// Reports completed achievement steps to the sign-in platform: all of them at each sign-in, and each
// one as it is completed.
class SocialAchievementService : public IAfterAuthStartable, public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<IAfterAuthStartable, engine::IDisposable>;
    using Dependencies = engine::TypeList<ISocialAchievementReporter&, ICompletedAchievementsProvider&,
                                          engine::ISubscriber<SocialAchievementTriggered>&>;

    SocialAchievementService(ISocialAchievementReporter& reporter,
                             ICompletedAchievementsProvider& achievements,
                             engine::ISubscriber<SocialAchievementTriggered>& triggered);

    // Does no work: the interface requires the method, and nothing begins at this call.
    void Start() override {}
    void Dispose() override;

private:
    // This and the provider below are plain references, so both objects must outlive the service.
    ISocialAchievementReporter& _reporter;
    ICompletedAchievementsProvider& _streamHighlightsModule;
    engine::Subscription _onAuthenticate;
    engine::Subscription _sub;
};

}  // namespace game
