/*
 * Keeps channels, scheduled notifications and the permission state in memory, with no system
 * service behind them. Send accepts only a channel id that RegisterChannel has stored before.
 * RequestPermission either returns a request that already has its answer or shares a pending one
 * with the caller; AnswerRequests later changes that same object, so the caller learns the answer
 * by reading the status again.
 */
#include "engine/platform/LocalNotifications.h"

#include <algorithm>
#include <utility>

#include "engine/core/Exceptions.h"

namespace engine {

// There is no default case, so a compiler can warn when an enumerator has no name here; a value
// cast from outside the enumeration falls through to the last return.
std::string_view ToString(NotificationPermissionStatus status) {
    switch (status) {
        case NotificationPermissionStatus::NotRequested:
            return "NotRequested";
        case NotificationPermissionStatus::Allowed:
            return "Allowed";
        case NotificationPermissionStatus::Denied:
            return "Denied";
        case NotificationPermissionStatus::DeniedDontAskAgain:
            return "DeniedDontAskAgain";
        case NotificationPermissionStatus::RequestPending:
            return "RequestPending";
        case NotificationPermissionStatus::NotificationsBlockedForApp:
            return "NotificationsBlockedForApp";
    }
    return "Unknown";
}

// Callers hold it through a pointer to the const base class, so Answer can be reached only from
// this class's own code.
class StandInLocalNotifications::Request final : public NotificationPermissionRequest {
public:
    explicit Request(NotificationPermissionStatus status) : _status(status) {}
    NotificationPermissionStatus Status() const override { return _status; }
    void Answer(NotificationPermissionStatus status) { _status = status; }

private:
    NotificationPermissionStatus _status;
};

void StandInLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Ids stay unique and keep the order of their first registration: registering "a", "b", then
    // "a" again leaves two channels, with the new "a" still first.
    auto same = std::find_if(_channels.begin(), _channels.end(),
                             [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (same != _channels.end()) {
        *same = channel;
    } else {
        _channels.push_back(channel);
    }
}

std::int32_t StandInLocalNotifications::Send(const LocalNotification& notification,
                                             std::string_view channelId) {
    const bool known = std::any_of(_channels.begin(), _channels.end(),
                                   [&](const NotificationChannel& c) { return c.id == channelId; });
    if (!known) throw InvalidOperationException("No notification channel \"" + std::string(channelId) + "\"");
    // The stored id is the one returned: the first Send stores and returns 1, the next 2. A
    // refused Send uses up no id, and CancelAll does not restart the count.
    _scheduled.push_back({_nextId, std::string(channelId), notification});
    return _nextId++;
}

std::shared_ptr<const NotificationPermissionRequest> StandInLocalNotifications::RequestPermission() {
    // An answer for good is not asked again, as on the phones.
    if (_status == NotificationPermissionStatus::Allowed ||
        _status == NotificationPermissionStatus::DeniedDontAskAgain ||
        _status == NotificationPermissionStatus::NotificationsBlockedForApp)
        return std::make_shared<Request>(_status);
    if (_automatic) {
        _status = *_automatic;
        return std::make_shared<Request>(_status);
    }
    // _status is left alone here, so PermissionStatus() reports the former value while the request
    // is pending.
    auto request = std::make_shared<Request>(NotificationPermissionStatus::RequestPending);
    _pending.push_back(request);
    return request;
}

void StandInLocalNotifications::AnswerRequests(NotificationPermissionStatus answer) {
    // The status changes even when no request is pending. Clearing the list drops only its own
    // references; requests still held by callers keep the answer.
    _status = answer;
    for (const std::shared_ptr<Request>& request : _pending) request->Answer(answer);
    _pending.clear();
}

void StandInLocalNotifications::OpenFromNotification(std::int32_t id) {
    auto found =
        std::find_if(_scheduled.begin(), _scheduled.end(), [id](const Scheduled& s) { return s.id == id; });
    if (found == _scheduled.end())
        throw ArgumentOutOfRangeException("No scheduled notification " + std::to_string(id) +
                                          " (Parameter 'id')");
    // The data is copied and the entry stays scheduled, so a later CancelAll does not change what
    // was opened.
    _opened = OpenedNotification{id, found->notification.intentData};
}

}  // namespace engine
