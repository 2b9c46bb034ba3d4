#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/platform/Application.h"
#include "game/Services/Notifications/Sender/IPushProvider.h"

namespace engine {
class Platform;
}

namespace game {

class IAnalyticsProvider;
class IPushNotificationPermissionChecker;

// The scheduler of a phone: notifications go to the operating system's local notifications (the
// platform's LocalNotifications), on the channel named after the product. It also reports, once per
// notification, when the player opened the app from one: at its start and at every resume.
class PlatformPushProvider : public IPushProvider {
public:
    static constexpr std::string_view SmallIconName = "notification_small_icon";
    // The large icon is left to the platform's default: no notification carries it.
    static constexpr std::string_view LargeIconName = "notification_big_icon";
    static constexpr std::string_view PushOpenedEvent = "PushNotificationOpened";

    ~PlatformPushProvider() override;

    // Cancels every notification of the app.
    void Reset() override;
    // Refused with a warning without the permission. `fireTime` is local.
    void SchedulePush(std::string_view pushId, std::string_view title, std::string_view description,
                      engine::DateTime fireTime) override;
    // When the app was opened from a notification not reported yet: the event "PushNotificationOpened"
    // with "PushId" to Firebase. A notification without this app's intent data is not reported.
    void TryTrackPushClickEvent();

    std::int32_t LastOpenedPushId() const { return _lastOpenedPushId; }

protected:
    PlatformPushProvider(engine::Platform& platform, IAnalyticsProvider& analytics,
                         IPushNotificationPermissionChecker& permissionChecker);

    engine::Platform& _platform;
    std::string _gameName;

private:
    IAnalyticsProvider& _analytics;
    IPushNotificationPermissionChecker& _permissionChecker;
    // The platform's id of the notification last reported as opened; 0 for none.
    std::int32_t _lastOpenedPushId = 0;
    engine::Application::SubscriptionId _resumeSubscription = 0;
};

}  // namespace game
