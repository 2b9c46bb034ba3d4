/*
 * Keeps two local notifications, the chest one and the evening one, scheduled with the push
 * provider from a single coroutine loop. Triggers only set _needToRecheck; the loop sees the flag,
 * clears everything and computes both anew. Each candidate passes through SchedulePush: the
 * margin, the silent period, the spacing, then the platform. Scheduled fire times go into
 * _notificationsFireTime and _closestFinishTime, which the spacing check and the in-game check
 * read. Those comparisons use UTC, while the silent period and the platform take local time.
 */
#include "game/Services/Notifications/MobileNotificationManager.h"

#include <algorithm>
#include <string>

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/core/Log.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/Notifications/MobileNotificationsConfig.h"
#include "game/Services/Notifications/MobileNotificationsTimeProvider.h"
#include "game/Services/Notifications/Permission/IPushNotificationPermissionChecker.h"
#include "game/Services/Notifications/Sender/IPushProvider.h"
#include "game/Utils/CollectionUtils.h"

namespace game {

MobileNotificationManager::MobileNotificationManager(
    const MobileNotificationsConfig& config, IPushProvider& pushProvider, ITimeProvider& timeProvider,
    MobileNotificationsTimeProvider& notificationsTimeProvider, ILocalizationManager& localizationManager,
    std::vector<IPushNotificationTrigger*> triggers)
    : _config(config),
      _pushProvider(pushProvider),
      _timeProvider(timeProvider),
      _notificationsTimeProvider(notificationsTimeProvider),
      _localizationManager(localizationManager) {
    // Both checks come before a trigger is given a callback holding `this` and before the loop
    // starts, so a throw leaves neither behind.
    config.Validate();
    config.ValidateEveningPush();
    for (IPushNotificationTrigger* trigger : triggers)
        trigger->OnRescheduleNotifications([this] { _needToRecheck = true; });
    Run(_lifetime.Token()).Forget();
}

MobileNotificationManager::~MobileNotificationManager() {
    // The loop uses this object's members, so it is cancelled before they go away.
    Dispose();
}

void MobileNotificationManager::Dispose() {
    _lifetime.Cancel();
}

engine::Task<void> MobileNotificationManager::Run(engine::CancellationToken token) {
    co_await engine::Delay(1, engine::DelayType::Scaled, token);
    // The system keeps what an earlier run scheduled: start from nothing.
    _pushProvider.Reset();
    while (!token.IsCancellationRequested()) {
        co_await engine::NextFrame(token);
        // _needToRecheck starts true, so the first pass schedules without waiting for a trigger.
        if (_needToRecheck || NotificationAppearsWhileInGame()) {
            ClearNotifications();
            co_await engine::NextFrame(token);
            // Reset only after the awaited frame: a trigger raised during that frame is answered
            // by the checks below, and one raised later sets the flag again for the next pass.
            _needToRecheck = false;
            // The chest first: of two notifications too close together the evening one gives way.
            CheckChestOpenNotification();
            CheckEveningNotification();
        }
        co_await engine::Delay(1, engine::DelayType::Unscaled, token);
    }
}

void MobileNotificationManager::Schedule() {
    CheckChestOpenNotification();
    CheckEveningNotification();
}

engine::DateTime MobileNotificationManager::CurrentTimeUTC() const {
    return _timeProvider.GetTime() + _preventPushOffset;
}

bool MobileNotificationManager::NotificationAppearsWhileInGame() const {
    // With the default five-second margin a push due at 20:00:00 counts as appearing from
    // 19:59:55, so it can be withdrawn ahead of its time. With nothing scheduled there is no
    // closest time and the answer is false.
    return _closestFinishTime && CurrentTimeUTC() >= *_closestFinishTime;
}

void MobileNotificationManager::ClearNotifications() {
    // The records go together with the platform's list: an old fire time could block new pushes by
    // spacing, and an old closest time would make the loop recheck on every pass.
    _notificationsFireTime.clear();
    _closestFinishTime.reset();
    _pushProvider.Reset();
}

void MobileNotificationManager::CheckChestOpenNotification() {
    if (std::optional<engine::DateTime> opensAt = _notificationsTimeProvider.TryGetChestOpenTime())
        SchedulePush(_config.MetaChestOpenedPush, *opensAt);
}

// Each call draws a new message and a new minute, so the evening push can change with every
// recompute.
void MobileNotificationManager::CheckEveningNotification() {
    // Both draw from the shared random, the notification first: as arguments of one call their order
    // would be the compiler's, and so would every draw of the shared generators after them.
    const PushNotificationConfig& push = _config.EveningPush.GetRandomNotification(CollectionUtils::Rng());
    SchedulePush(push, _notificationsTimeProvider.GetEveningPushTime());
}

void MobileNotificationManager::SchedulePush(const PushNotificationConfig& push,
                                             engine::DateTime fireTimeUTC) {
    // Only a time strictly later than now plus the margin passes, so a push accepted here does not
    // satisfy NotificationAppearsWhileInGame at once.
    if (fireTimeUTC <= CurrentTimeUTC()) return;
    engine::DateTime fireTimeLocal = fireTimeUTC.ToLocalTime();
    // The period is judged on the fire time's own date, and the moved time is that period's end, never
    // earlier than the fire time itself.
    if (const std::optional<engine::DateTime> end = SilentPeriodEndFor(fireTimeLocal)) {
        fireTimeLocal = *end;
        fireTimeUTC = fireTimeLocal.ToUniversalTime();
    }
    // Checked after the silent-period move, since the moved time is the one that has to keep its
    // distance.
    if (!NoOtherNotificationWithinPeriod(push, fireTimeUTC)) return;
    const auto [title, body] = _localizationManager.Localize(push);
    _pushProvider.SchedulePush(push.Id, title, body, fireTimeLocal);
    // Recorded even when the platform refused it (no permission), so the in-game re-check still runs.
    _notificationsFireTime.emplace_back(&push, fireTimeUTC);
    CheckClosestPushTime(fireTimeUTC);
}

void MobileNotificationManager::CheckClosestPushTime(engine::DateTime fireTimeUTC) {
    if (!_closestFinishTime || *_closestFinishTime > fireTimeUTC) _closestFinishTime = fireTimeUTC;
}

int MobileNotificationManager::CompareByFireTime(const ScheduledPush& first, const ScheduledPush& second) {
    return first.second > second.second ? 1 : -1;
}

bool MobileNotificationManager::InsideSilentPeriod(engine::DateTime fireTimeLocal) const {
    return SilentPeriodEndFor(fireTimeLocal).has_value();
}

std::optional<engine::DateTime> MobileNotificationManager::SilentPeriodEndFor(
    engine::DateTime fireTimeLocal) const {
    // With a period from 22:00 to 08:00, Monday 23:30 moves to Tuesday 08:00, Tuesday 02:00 also
    // to Tuesday 08:00, and 12:00 gives none.
    const engine::DateTime day = fireTimeLocal.Date();
    const engine::TimeSpan timeOfDay = fireTimeLocal - day;
    const engine::TimeSpan start = _config.SilentPeriodStart.ToTimeSpan();
    const engine::TimeSpan end = _config.SilentPeriodEnd.ToTimeSpan();
    // A period within one day, both ends included: 13:00 to 15:00 moves 14:10 to 15:00.
    if (start <= end) {
        if (start <= timeOfDay && timeOfDay <= end) return day + end;
        return std::nullopt;
    }
    // Over midnight: the evening part ends the next morning, the morning part this one.
    if (timeOfDay >= start) return day + engine::TimeSpan::FromDays(1) + end;
    if (timeOfDay <= end) return day + end;
    return std::nullopt;
}

bool MobileNotificationManager::NoOtherNotificationWithinPeriod(const PushNotificationConfig& push,
                                                                engine::DateTime fireTimeUTC) {
    // Equal times compare as -1 both ways, so testing for `> 0` gives the strict ordering the sort
    // requires. Ascending order makes the warning name the earliest conflicting push; the returned
    // answer does not depend on it.
    std::stable_sort(
        _notificationsFireTime.begin(), _notificationsFireTime.end(),
        [](const ScheduledPush& a, const ScheduledPush& b) { return CompareByFireTime(b, a) > 0; });
    const engine::TimeSpan spacing = _config.PushPerTime.ToTimeSpan();
    for (const auto& [scheduled, time] : _notificationsFireTime) {
        const engine::TimeSpan distance = time > fireTimeUTC ? time - fireTimeUTC : fireTimeUTC - time;
        // With a spacing of one hour, 20:45 is refused next to 20:00, while 21:00 passes.
        if (distance.Ticks() != 0 && distance < spacing) {
            engine::Log::Warning("Push notifications: " + push.Id + " blocked by " + scheduled->Id);
            return false;
        }
    }
    return true;
}

}  // namespace game
