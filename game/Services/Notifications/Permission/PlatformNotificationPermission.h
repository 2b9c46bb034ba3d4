#pragma once

#include "game/Services/Notifications/Permission/MobileNotificationPermissionBase.h"

namespace engine {
class Platform;
}

namespace game {

// The post-notification permission of a phone, as the platform's local notifications report it.
class PlatformNotificationPermission : public MobileNotificationPermissionBase {
public:
    // The platform's status is Allowed.
    bool HasPermission() const override;
    // Shows the system's prompt and waits, a frame at a time, while it is pending; logs
    // "NotificationPermissionStatus: <status>" and, when allowed, asks for a reschedule.
    engine::Task<void> RequestPermission() override;

protected:
    PlatformNotificationPermission(IPreferencesProvider& preferencesProvider, ITimeProvider& timeProvider,
                                   const MobileNotificationsConfig& config,
                                   engine::ISubscriber<ChestQueueChanged>& chestQueueChanged,
                                   engine::Platform& platform)
        : MobileNotificationPermissionBase(preferencesProvider, timeProvider, config, chestQueueChanged),
          _platform(platform) {}

private:
    engine::Platform& _platform;
};

}  // namespace game
