/*
 * Differs from the shared phone scheduler only in registering a channel of default importance at
 * construction; Reset is the inherited one and leaves the channel alone.
 */
#include "game/Services/Notifications/Sender/PushProviderIphone.h"

#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Platform.h"

namespace game {

PushProviderIphone::PushProviderIphone(engine::Platform& platform, IAnalyticsProvider& analytics,
                                       IPushNotificationPermissionChecker& permissionChecker)
    : PlatformPushProvider(platform, analytics, permissionChecker) {
    // The base class is built first, so the product name is already set here.
    platform.GetLocalNotifications().RegisterChannel(
        {_gameName, _gameName, _gameName + " Notifications", engine::NotificationImportance::Default});
}

}  // namespace game
