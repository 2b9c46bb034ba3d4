#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/IDisposable.h"
#include "engine/messaging/DisposableBag.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Progress/IdleMetaChests/ChestEvents.h"
#include "game/Services/Notifications/Permission/IPushNotificationPermissionChecker.h"

namespace game {

class IPreferencesProvider;
class ITimeProvider;
class MobileNotificationsConfig;

// When to ask for the notification permission: after a chest entered the queue, at most
// RequestPermissionCountMax times in all and not again before the cooldown has passed. The count and
// the cooldown's end are kept in the preferences. Main thread only.
class MobileNotificationPermissionBase : public IPushNotificationPermissionChecker,
                                         public IPushNotificationTrigger,
                                         public engine::IDisposable {
public:
    static constexpr std::string_view PermissionRequestCount = "PermissionRequestCount";
    static constexpr std::string_view PermissionRequestCooldown = "PermissionRequestCooldown";

    // A stored cooldown that is not a date counts as none, with one warning. A chest put into the queue
    // (a message carrying both the chest and its record) activates the trigger.
    MobileNotificationPermissionBase(IPreferencesProvider& preferencesProvider, ITimeProvider& timeProvider,
                                     const MobileNotificationsConfig& config,
                                     engine::ISubscriber<ChestQueueChanged>& chestQueueChanged);

    // Ends the chest-queue subscription.
    void Dispose() override { _sub.Dispose(); }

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
    engine::DisposableBag _sub;
};

}  // namespace game
