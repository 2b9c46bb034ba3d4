/*
 * Decides when the permission may be asked for and stores the record of past requests. A chest
 * entering the queue arms TriggerActivated; ShouldRequestAccess also needs the count and the
 * cooldown to allow it. CountRequestPermissionAttempt disarms the trigger and starts the next
 * cooldown. A subclass calls PermissionGranted once it has the permission, which runs the
 * reschedule listeners.
 */
#include "game/Services/Notifications/Permission/MobileNotificationPermissionBase.h"

#include <string>

#include "engine/core/Log.h"
#include "game/Core/App/Preferences/IPreferencesProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/Notifications/MobileNotificationsConfig.h"

namespace game {

MobileNotificationPermissionBase::MobileNotificationPermissionBase(
    IPreferencesProvider& preferencesProvider, ITimeProvider& timeProvider,
    const MobileNotificationsConfig& config, engine::ISubscriber<ChestQueueChanged>& chestQueueChanged)
    : PreferencesProvider(preferencesProvider), _timeProvider(timeProvider), _config(config) {
    config.Validate();
    _sub.Add(chestQueueChanged.Subscribe([this](const ChestQueueChanged& message) {
        if (message.Data && message.State) OnChestEnteredQueue();
    }));
    const std::string text = PreferencesProvider.Read<std::string>(PermissionRequestCooldown, "");
    if (text.empty()) return;
    if (std::optional<engine::DateTime> cooldown = engine::DateTime::TryParse(text)) {
        // Converted because it is later compared with the time provider's UTC time.
        _cooldown = cooldown->ToUniversalTime();
    } else {
        engine::Log::Warning("The stored " + std::string(PermissionRequestCooldown) + " \"" + text +
                             "\" is not a date: no cooldown");
    }
}

bool MobileNotificationPermissionBase::ShouldRequestAccess() const {
    return !HasPermission() && CanAskForPermission();
}

bool MobileNotificationPermissionBase::CanAskForPermission() const {
    return TriggerActivated && CheckPermissionRequestCount() && CheckPermissionRequestCooldown();
}

bool MobileNotificationPermissionBase::CheckPermissionRequestCount() const {
    // With a maximum of 3, stored counts 0, 1 and 2 still allow a request and 3 does not.
    return PreferencesProvider.Read<int>(PermissionRequestCount, 0) < _config.RequestPermissionCountMax;
}

bool MobileNotificationPermissionBase::CheckPermissionRequestCooldown() const {
    // The end instant itself counts as passed.
    return !_cooldown || *_cooldown <= _timeProvider.GetTime();
}

void MobileNotificationPermissionBase::CountRequestPermissionAttempt() {
    // Another chest must enter the queue before the next request, even once the cooldown is over.
    TriggerActivated = false;
    _cooldown = _timeProvider.GetTime() + _config.RequestPermissionCooldown.ToTimeSpan();
    PreferencesProvider.Write<int>(PermissionRequestCount,
                                   PreferencesProvider.Read<int>(PermissionRequestCount, 0) + 1);
    // The end is stored rather than the start, so a changed cooldown length in the config does not
    // move one already running.
    PreferencesProvider.Write(PermissionRequestCooldown, *_cooldown);
    PreferencesProvider.Save();
}

void MobileNotificationPermissionBase::OnRescheduleNotifications(std::function<void()> listener) {
    _onRescheduleNotifications.push_back(std::move(listener));
}

void MobileNotificationPermissionBase::PermissionGranted() {
    for (const auto& listener : _onRescheduleNotifications) listener();
}

}  // namespace game
