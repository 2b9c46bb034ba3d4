/*
 * Hands local notifications to the operating system and reports the one that opened the app. The
 * two halves meet in the intent data: SchedulePush puts the push id in front of the fire time, and
 * TryTrackPushClickEvent cuts it out again once the player has opened the app from that
 * notification. The permission is checked for every notification scheduled, while Reset cancels
 * without it.
 */
#include "game/Services/Notifications/Sender/PlatformPushProvider.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Platform.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Services/Notifications/Permission/IPushNotificationPermissionChecker.h"

namespace game {

PlatformPushProvider::PlatformPushProvider(engine::Platform& platform, IAnalyticsProvider& analytics,
                                           IPushNotificationPermissionChecker& permissionChecker)
    : _platform(platform),
      _gameName(platform.GetApplication().ProductName()),
      _analytics(analytics),
      _permissionChecker(permissionChecker) {
    // The callback holds this object, so the destructor has to unsubscribe it.
    _resumeSubscription = platform.GetApplication().SubscribePause([this](bool paused) {
        if (!paused) TryTrackPushClickEvent();
    });
    // The subscription reports only later resumes, so a notification that started the app is
    // looked up here.
    TryTrackPushClickEvent();
}

PlatformPushProvider::~PlatformPushProvider() {
    _platform.GetApplication().UnsubscribePause(_resumeSubscription);
}

void PlatformPushProvider::Reset() {
    _platform.GetLocalNotifications().CancelAll();
    engine::Log::Info("[PUSH | Cleared ]");
}

void PlatformPushProvider::SchedulePush(std::string_view pushId, std::string_view title,
                                        std::string_view description, engine::DateTime fireTime) {
    if (!_permissionChecker.HasPermission()) {
        engine::Log::Warning("[PUSH | Could not schedule push " + std::string(pushId) +
                             ": permission not granted");
        return;
    }
    engine::LocalNotification notification;
    notification.title = title;
    notification.text = description;
    notification.smallIcon = SmallIconName;
    notification.fireTime = fireTime;
    // An id "daily" gives "daily&" followed by the local fire time.
    notification.intentData = std::string(pushId) + "&" + fireTime.ToString();
    _platform.GetLocalNotifications().Send(notification, _gameName);
    engine::Log::Info("[PUSH | Scheduled to " + fireTime.ToUniversalTime().ToString() + " (UTC) or " +
                      fireTime.ToString() + " (LOCAL)]: " + std::string(title) + ": " +
                      std::string(description));
}

void PlatformPushProvider::TryTrackPushClickEvent() {
    const std::optional<engine::OpenedNotification> opened =
        _platform.GetLocalNotifications().LastOpenedNotification();
    // The same notification can still be the last opened one at the next resume, and its id keeps
    // it from being counted twice. The id is stored before the data is checked, so a notification
    // without usable data is also examined once.
    if (!opened || opened->id == _lastOpenedPushId) return;
    _lastOpenedPushId = opened->id;
    const std::size_t separator = opened->intentData.find('&');
    // Without "&", or with it at position 0, there is no push id to report.
    if (separator == std::string::npos || separator == 0) return;
    _analytics.TrackEvent(PushOpenedEvent, {{"PushId", opened->intentData.substr(0, separator)}},
                          AnalyticsNetworkType::Firebase);
}

}  // namespace game
