#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/DateTime.h"
#include "engine/core/IDisposable.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"

namespace game {

class ILocalizationManager;
class IPushNotificationTrigger;
class IPushProvider;
class ITimeProvider;
class MobileNotificationsConfig;
class MobileNotificationsTimeProvider;
class PushNotificationConfig;

// Keeps the chest and evening notifications scheduled with the platform: recomputes both when a trigger
// asks for it, and when the earliest one is about to fire while the game runs (the player sees it in
// the game instead). Notifications closer than PushPerTime to one already scheduled are dropped, and
// those in the silent period move to its end. Main thread; the loop runs until disposed.
class MobileNotificationManager final : public IAfterAuthStartable, public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<IAfterAuthStartable, engine::IDisposable>;
    using Dependencies = engine::TypeList<const MobileNotificationsConfig&, IPushProvider&, ITimeProvider&,
                                          MobileNotificationsTimeProvider&, ILocalizationManager&,
                                          std::vector<IPushNotificationTrigger*>>;

    // The default margin added to now: what would fire sooner is not scheduled.
    static constexpr engine::TimeSpan PreventPushOffset =
        engine::TimeSpan(5 * engine::TimeSpan::TicksPerSecond);

    // Subscribes to every trigger and starts the loop (one second of game time, one reset of the
    // platform's notifications, then a check every frame plus one unscaled second). Throws
    // ArgumentException for an evening group without notifications.
    MobileNotificationManager(const MobileNotificationsConfig& config, IPushProvider& pushProvider,
                              ITimeProvider& timeProvider,
                              MobileNotificationsTimeProvider& notificationsTimeProvider,
                              ILocalizationManager& localizationManager,
                              std::vector<IPushNotificationTrigger*> triggers);
    ~MobileNotificationManager() override;

    // Nothing: the constructor starts the work.
    void Start() override {}
    // Ends the loop.
    void Dispose() override;

    // Schedules both notifications without clearing first.
    void Schedule();

    // A notification handed to the platform and its fire time (UTC).
    using ScheduledPush = std::pair<const PushNotificationConfig*, engine::DateTime>;

    const std::vector<ScheduledPush>& NotificationsFireTime() const { return _notificationsFireTime; }
    std::optional<engine::DateTime> ClosestFinishTime() const { return _closestFinishTime; }

private:
    engine::Task<void> Run(engine::CancellationToken token);
    engine::DateTime CurrentTimeUTC() const;
    bool NotificationAppearsWhileInGame() const;
    void ClearNotifications();
    void CheckChestOpenNotification();
    void CheckEveningNotification();
    void SchedulePush(const PushNotificationConfig& push, engine::DateTime fireTimeUTC);
    bool InsideSilentPeriod(engine::DateTime fireTimeLocal) const;
    // The end of the silent period that holds `fireTimeLocal` (on its own date; a start after the end
    // covers the night into the next day), or none outside it.
    std::optional<engine::DateTime> SilentPeriodEndFor(engine::DateTime fireTimeLocal) const;
    bool NoOtherNotificationWithinPeriod(const PushNotificationConfig& push, engine::DateTime fireTimeUTC);
    // The earliest fire time scheduled so far becomes `fireTimeUTC` when that is sooner.
    void CheckClosestPushTime(engine::DateTime fireTimeUTC);
    // 1 when the first fires later than the second, otherwise -1 (equal times keep their order).
    static int CompareByFireTime(const ScheduledPush& first, const ScheduledPush& second);

    const MobileNotificationsConfig& _config;
    IPushProvider& _pushProvider;
    ITimeProvider& _timeProvider;
    MobileNotificationsTimeProvider& _notificationsTimeProvider;
    ILocalizationManager& _localizationManager;
    std::vector<ScheduledPush> _notificationsFireTime;
    std::optional<engine::DateTime> _closestFinishTime;
    bool _needToRecheck = true;
    // Margin added to now (CurrentTimeUTC).
    engine::TimeSpan _preventPushOffset = PreventPushOffset;
    engine::CancellationTokenSource _lifetime;
};

}  // namespace game
