#pragma once

#include <functional>

#include "engine/messaging/ISubscriber.h"

namespace game {

class ISocialAchievementEntity;

// Raised by a provider each time a sign-in succeeds.
struct UserAuthenticated {};

// Reports achievement progress to the sign-in platform; implemented by the identity providers.
class ISocialAchievementReporter {
public:
    using ResultCallback = std::function<void(bool)>;

    virtual ~ISocialAchievementReporter() = default;
    virtual engine::ISubscriber<UserAuthenticated>& OnUserAuthenticate() = 0;
    // `percent` of 100 completes it; `result`, when given, receives whether the platform took it.
    virtual void ReportAchievement(const ISocialAchievementEntity& achievement, float percent,
                                   ResultCallback result) = 0;
};

}  // namespace game
