/*
 * Takes the permission from the platform's local notifications instead of storing an answer: the
 * status is read again at each query, and a request is polled until it is decided.
 */
#include "game/Services/Notifications/Permission/PlatformNotificationPermission.h"

#include <memory>
#include <string>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Log.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Platform.h"

namespace game {

bool PlatformNotificationPermission::HasPermission() const {
    return _platform.GetLocalNotifications().PermissionStatus() ==
           engine::NotificationPermissionStatus::Allowed;
}

engine::Task<void> PlatformNotificationPermission::RequestPermission() {
    // The shared pointer keeps the request alive across the awaited frames.
    const std::shared_ptr<const engine::NotificationPermissionRequest> request =
        _platform.GetLocalNotifications().RequestPermission();
    while (request->Status() == engine::NotificationPermissionStatus::RequestPending)
        co_await engine::NextFrame();
    const engine::NotificationPermissionStatus status = request->Status();
    engine::Log::Info("NotificationPermissionStatus: " + std::string(engine::ToString(status)));
    // Another outcome simply ends the task, and the reschedule listeners are not called.
    if (status == engine::NotificationPermissionStatus::Allowed) PermissionGranted();
}

}  // namespace game
