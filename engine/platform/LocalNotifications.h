#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"

namespace engine {

// A channel's importance on the phone platforms' scale.
enum class NotificationImportance : std::int32_t { None = 0, Low = 2, Default = 3, High = 4 };

// The post-notification permission as the platforms report it.
enum class NotificationPermissionStatus : std::int32_t {
    NotRequested = 0,
    Allowed = 1,
    Denied = 2,
    DeniedDontAskAgain = 3,
    RequestPending = 4,
    NotificationsBlockedForApp = 5,
};

// The member's name ("Allowed"); "Unknown" outside the enumeration.
std::string_view ToString(NotificationPermissionStatus status);

// The group under which notifications are shown; platforms without channels ignore it.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;

    friend bool operator==(const NotificationChannel&, const NotificationChannel&) = default;
};

// One notification to show at a local time. Empty icon names mean the platform's default.
struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    // Local time.
    DateTime fireTime;
    // Handed back to the app when the player opens it from the notification.
    std::string intentData;

    friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

// The notification the app was last opened from.
struct OpenedNotification {
    std::int32_t id = 0;
    std::string intentData;
};

// A running permission request: its status is RequestPending until the player has answered.
class NotificationPermissionRequest {
public:
    virtual ~NotificationPermissionRequest() = default;
    virtual NotificationPermissionStatus Status() const = 0;
};

// The operating system's local notifications: shown by the device while the app is not running.
// Main thread only.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    // Cancels every notification of the app, scheduled and shown.
    virtual void CancelAll() = 0;
    // Creates or updates the channel with that id.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules `notification` on the channel; the platform's id of it.
    virtual std::int32_t Send(const LocalNotification& notification, std::string_view channelId) = 0;
    virtual NotificationPermissionStatus PermissionStatus() const = 0;
    // Shows the system's prompt (once the player answered for good, answers without one).
    virtual std::shared_ptr<const NotificationPermissionRequest> RequestPermission() = 0;
    // The notification whose tap opened or resumed the app, none when it was opened otherwise.
    virtual std::optional<OpenedNotification> LastOpenedNotification() const = 0;
};

// The stand-in of a platform without a notification service (desktop, headless): keeps what would be
// scheduled, and plays the player for the permission: a request stays pending until AnswerRequests,
// or is answered at once with the set automatic answer.
class StandInLocalNotifications final : public LocalNotifications {
public:
    struct Scheduled {
        std::int32_t id = 0;
        std::string channelId;
        LocalNotification notification;
    };

    void CancelAll() override { _scheduled.clear(); }
    void RegisterChannel(const NotificationChannel& channel) override;
    // Throws InvalidOperationException for a channel not registered, as the phones refuse it.
    std::int32_t Send(const LocalNotification& notification, std::string_view channelId) override;
    NotificationPermissionStatus PermissionStatus() const override { return _status; }
    std::shared_ptr<const NotificationPermissionRequest> RequestPermission() override;
    std::optional<OpenedNotification> LastOpenedNotification() const override { return _opened; }

    // Oldest first.
    const std::vector<Scheduled>& ScheduledNotifications() const { return _scheduled; }
    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    void SetPermissionStatus(NotificationPermissionStatus status) { _status = status; }
    // Requests made from now on are answered at once with `answer`; none keeps them pending.
    void SetAutomaticAnswer(std::optional<NotificationPermissionStatus> answer) { _automatic = answer; }
    // Ends every pending request with `answer`, which becomes the permission's status.
    void AnswerRequests(NotificationPermissionStatus answer);
    // As if the player had opened the app from the notification with that id.
    void OpenFromNotification(std::int32_t id);
    void SetOpenedNotification(std::optional<OpenedNotification> opened) { _opened = std::move(opened); }

private:
    class Request;

    std::vector<Scheduled> _scheduled;
    std::vector<NotificationChannel> _channels;
    std::vector<std::shared_ptr<Request>> _pending;
    NotificationPermissionStatus _status = NotificationPermissionStatus::NotRequested;
    std::optional<NotificationPermissionStatus> _automatic;
    std::optional<OpenedNotification> _opened;
    std::int32_t _nextId = 1;
};

}  // namespace engine
