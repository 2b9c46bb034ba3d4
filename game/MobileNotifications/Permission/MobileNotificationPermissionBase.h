#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/MobileNotifications/Permission/IPushNotificationPermissionChecker.h"

namespace game {

class IPreferencesProvider;
class ITimeProvider;
class MobileNotificationsConfig;

// When to ask for the notification permission: after a chest entered the queue, at most
// RequestPermissionCountMax times in all and not again before the cooldown has passed. The count and
// the cooldown's end are kept in the preferences. Main thread only.
class MobileNotificationPermissionBase : public IPushNotificationPermissionChecker,
                                         public IPushNotificationTrigger {
public:
    static constexpr std::string_view PermissionRequestCount = "PermissionRequestCount";
    static constexpr std::string_view PermissionRequestCooldown = "PermissionRequestCooldown";

    // A stored cooldown that is not a date counts as none, with one warning.
    MobileNotificationPermissionBase(IPreferencesProvider& preferencesProvider, ITimeProvider& timeProvider,
                                     const MobileNotificationsConfig& config);

    bool ShouldRequestAccess() const override;
    void CountRequestPermissionAttempt() override;
    void OnRescheduleNotifications(std::function<void()> listener) override;

    // A chest entered the chest queue.
    void OnChestEnteredQueue() { TriggerActivated = true; }
    // Raises OnRescheduleNotifications.
    void PermissionGranted();

    bool TriggerActivated = false;

protected:
    bool CanAskForPermission() const;
    bool CheckPermissionRequestCount() const;
    bool CheckPermissionRequestCooldown() const;

    IPreferencesProvider& PreferencesProvider;

private:
    ITimeProvider& _timeProvider;
    const MobileNotificationsConfig& _config;
    std::optional<engine::DateTime> _cooldown;
    std::vector<std::function<void()>> _onRescheduleNotifications;
};

}  // namespace game
