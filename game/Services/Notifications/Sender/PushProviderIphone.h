#pragma once

#include "engine/di/TypeList.h"
#include "game/Services/Notifications/Sender/PlatformPushProvider.h"

namespace game {

// The scheduler of iPhone. The system has no channels of its own: the product's one is registered
// once, for the platform layer to file the notifications under.
class PushProviderIphone final : public PlatformPushProvider {
public:
    using Interfaces = engine::TypeList<IPushProvider>;
    using Dependencies =
        engine::TypeList<engine::Platform&, IAnalyticsProvider&, IPushNotificationPermissionChecker&>;

    PushProviderIphone(engine::Platform& platform, IAnalyticsProvider& analytics,
                       IPushNotificationPermissionChecker& permissionChecker);
};

}  // namespace game
