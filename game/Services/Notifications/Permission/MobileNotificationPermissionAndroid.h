/*
 * Gives the shared phone permission logic a concrete type that the container can build, with the
 * interfaces it is registered under and the dependencies it needs.
 */
#pragma once

#include "engine/di/TypeList.h"
#include "game/Services/Notifications/Permission/PlatformNotificationPermission.h"

namespace game {

// The permission on Android: the system's post-notification permission.
class MobileNotificationPermissionAndroid final : public PlatformNotificationPermission {
public:
    using Interfaces =
        engine::TypeList<IPushNotificationPermissionChecker, IPushNotificationTrigger, engine::IDisposable>;
    using Dependencies =
        engine::TypeList<IPreferencesProvider&, ITimeProvider&, const MobileNotificationsConfig&,
                         engine::ISubscriber<ChestQueueChanged>&, engine::Platform&>;

    // The base constructor is protected, so this one passes all five references through, taking
    // them in the order Dependencies lists them. Construction already subscribes to the chest
    // queue and reads the stored cooldown.
    MobileNotificationPermissionAndroid(IPreferencesProvider& preferencesProvider,
                                        ITimeProvider& timeProvider, const MobileNotificationsConfig& config,
                                        engine::ISubscriber<ChestQueueChanged>& chestQueueChanged,
                                        engine::Platform& platform)
        : PlatformNotificationPermission(preferencesProvider, timeProvider, config, chestQueueChanged,
                                         platform) {}
};

}  // namespace game
