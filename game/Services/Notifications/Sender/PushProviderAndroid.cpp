/*
 * Clears the schedule and sets up the channel again on each reset; scheduling itself is inherited.
 */
#include "game/Services/Notifications/Sender/PushProviderAndroid.h"

#include "engine/core/Log.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Platform.h"

namespace game {

void PushProviderAndroid::Reset() {
    engine::LocalNotifications& notifications = _platform.GetLocalNotifications();
    notifications.CancelAll();
    // The first value is the channel id, the same product name that SchedulePush passes to Send.
    notifications.RegisterChannel(
        {_gameName, _gameName, _gameName + " Notifications", engine::NotificationImportance::High});
    engine::Log::Info("[PUSH | Cleared ]");
}

}  // namespace game
