/*
 * Computes the fire times of the two local notifications from the chest queue and the configured
 * evening window. Nothing is cached: each call reads the current time afresh, and the evening time
 * is a new random draw. The window is a local time of day, so the evening method works in local
 * time and converts only its result to UTC.
 */
#include "game/Services/Notifications/MobileNotificationsTimeProvider.h"

#include <cstdint>

#include "engine/core/TimeSpan.h"
#include "engine/random/RandomGenerator.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/Notifications/MobileNotificationsConfig.h"
#include "game/Progress/IdleMetaChests/IdleChestsModule.h"

namespace game {

namespace {

// a plus a whole number of minutes drawn from [0, whole minutes between a and b).
engine::DateTime PickIn(engine::RandomGenerator& random, engine::DateTime a, engine::DateTime b) {
    // Partial minutes are cut off: from 19:10:30 to 21:00 there are 109 whole ones, the draw gives
    // 0 to 108, and the latest result is 20:58:30. With less than a minute between them the result
    // is a itself.
    const std::int64_t minutes = (b - a).Ticks() / engine::TimeSpan::TicksPerMinute;
    const std::int64_t picked =
        minutes > 0 ? static_cast<std::int64_t>(random.NextBelow(static_cast<std::uint64_t>(minutes))) : 0;
    return a + engine::TimeSpan(picked * engine::TimeSpan::TicksPerMinute);
}

}  // namespace

std::optional<engine::DateTime> MobileNotificationsTimeProvider::TryGetChestOpenTime() const {
    const engine::DateTime now = _timeProvider.GetTime();
    std::optional<std::int64_t> earliest;
    for (const std::optional<ChestState>& slot : _chests.ChestsQueue()) {
        if (!slot || slot->OpenTime < 0) continue;
        const engine::DateTime opensAt(slot->OpenTime, engine::DateTimeKind::Utc);
        // A chest that opens exactly now counts as opened.
        if ((opensAt - now).Ticks() <= 0) continue;
        if (!earliest || slot->OpenTime < *earliest) earliest = slot->OpenTime;
    }
    if (!earliest) return std::nullopt;
    return engine::DateTime(*earliest, engine::DateTimeKind::Utc);
}

engine::DateTime MobileNotificationsTimeProvider::GetEveningPushTime() const {
    const auto [start, end] = _config.EveningPush.GetTimePeriod();
    engine::RandomGenerator random;
    const engine::DateTime nowLocal = _timeProvider.GetTime().ToLocalTime();
    const engine::DateTime today = nowLocal.Date();
    const engine::DateTime s = today + start;
    const engine::DateTime e = today + end;
    const engine::TimeSpan length = end - start;
    engine::DateTime picked;
    // With a window of 18:00 to 21:00: at 15:00 the pick starts from 18:00 today, at 19:10 it lies
    // between now and 21:00, and at 21:30 it falls in tomorrow's window.
    if (nowLocal < s) {
        picked = PickIn(random, s, s + length);
    } else if (nowLocal <= e) {
        picked = PickIn(random, nowLocal, e);
    } else {
        const engine::DateTime tomorrow = s + engine::TimeSpan::FromDays(1);
        picked = PickIn(random, tomorrow, tomorrow + length);
    }
    return picked.ToUniversalTime();
}

}  // namespace game
