#pragma once

#include <functional>

#include "engine/async/Task.h"

namespace game {

// Whether local notifications may be posted, and when to ask the player for it.
class IPushNotificationPermissionChecker {
public:
    virtual ~IPushNotificationPermissionChecker() = default;
    virtual bool HasPermission() const = 0;
    // The explanation window is to be shown now.
    virtual bool ShouldRequestAccess() const = 0;
    // Records that the explanation window has been shown.
    virtual void CountRequestPermissionAttempt() = 0;
    // Asks the platform; completes when the answer is known.
    virtual engine::Task<void> RequestPermission() = 0;
};

// Something whose changes move the scheduled notifications.
class IPushNotificationTrigger {
public:
    virtual ~IPushNotificationTrigger() = default;
    // `listener` is called each time the notifications are to be recomputed.
    virtual void OnRescheduleNotifications(std::function<void()> listener) = 0;
};

}  // namespace game
