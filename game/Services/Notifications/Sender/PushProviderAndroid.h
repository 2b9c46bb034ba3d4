#pragma once

#include "engine/di/TypeList.h"
#include "game/Services/Notifications/Sender/PlatformPushProvider.h"

namespace game {

// The scheduler of Android: a reset also registers the product's channel, of high importance.
class PushProviderAndroid final : public PlatformPushProvider {
public:
    using Interfaces = engine::TypeList<IPushProvider>;
    using Dependencies =
        engine::TypeList<engine::Platform&, IAnalyticsProvider&, IPushNotificationPermissionChecker&>;

    PushProviderAndroid(engine::Platform& platform, IAnalyticsProvider& analytics,
                        IPushNotificationPermissionChecker& permissionChecker)
        : PlatformPushProvider(platform, analytics, permissionChecker) {}

    // Cancels everything, then registers the channel "<product>" ("<product> Notifications").
    void Reset() override;
};

}  // namespace game
