#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/TimeSpan.h"
#include "engine/messaging/IPublisher.h"
#include "game/Progress/AdBuffEvents/AdBuffEvents.h"
#include "game/Progress/AdBuffs/AdBuffConfig.h"
#include "game/Progress/AdBuffs/AdBuffState.h"
#include "game/Progress/StatChange/StatChangeEvents.h"

namespace game {

class IAdBuffFreeApplier;
class IAnalyticsProvider;
class ITimeProvider;

// The publishers an ad buff announces its pumps and expiries on.
struct AdBuffPublishers {
    engine::IPublisher<AdBuffAddedEvent>& added;
    engine::IPublisher<AdBuffExpiredEvent>& expired;
    engine::IPublisher<AdBuffAdAvailableEvent>& adAvailable;
    engine::IPublisher<BeforeStatChanged>& beforeStatChanged;
    engine::IPublisher<AfterStatChanged>& afterStatChanged;
};

// One ad buff at run time over its saved data: pumps (by ad, free, or topped up by the speedy pass),
// levels, the ad and free cooldowns, and its expiry. Every value is read from the clock at the call.
class AdBuffService {
public:
    // `changed` is marked whenever the data changes. Runs the automatic top-up once.
    AdBuffService(const AdBuffConfig& config, AdBuffData& data, StateBase& changed, ITimeProvider& time,
                  AdBuffPublishers publishers, IAnalyticsProvider* analytics,
                  IAdBuffFreeApplier* freeApplier);

    const AdBuffConfig& Config() const { return _config; }
    const AdBuffData& Data() const { return _data; }

    engine::TimeSpan GetRemainingTime() const;
    bool Inactive() const { return GetRemainingTime().Ticks() == 0; }
    engine::TimeSpan GetCooldown() const;
    bool CooldownInactive() const { return GetCooldown().Ticks() == 0; }
    engine::TimeSpan GetFreeCooldownRemainingTime() const;
    bool CanPumpForFree() const { return _data.BuffFreeCooldownEnd == engine::DateTime(); }
    // The last level reached; -1 when none.
    std::int32_t GetLevelIndex() const;
    std::int32_t Level() const { return GetLevelIndex() + 1; }
    const AdBuffLevel& GetLevel() const;
    std::int32_t GetBonus() const { return GetLevel().BonusPercent; }
    std::int32_t GetMaxLevel() const { return static_cast<std::int32_t>(_config.Levels.size()) - 1; }
    // (pumps since the current level, pumps from it to the next); the second is -1 at the last level.
    std::pair<std::int32_t, std::int32_t> GetProgress() const;
    bool IsMaxOut() const { return GetProgress().second == -1; }
    engine::TimeSpan AddedTime() const { return _config.Duration.ToTimeSpan(); }
    engine::TimeSpan MaxDuration() const { return _config.MaxDuration.ToTimeSpan(); }

    // One pump: a use counted, Duration added to the time left (from now when it had run out).
    void AddBuff();
    // The free pump: its cooldown starts, then one pump.
    void AddBuffFree();
    // While the speedy pass runs: pumps until ad pumps would wait.
    void CheckFreeBuffApply();
    void CheckFreePumpCooldown();
    void Tick();
    // The booster and its stacks while the buff runs.
    bool TryGetActiveBoosters(std::pair<const ParamModificatorBoosterData*, std::int32_t>& result) const;
    std::pair<const ParamModificatorBoosterData*, std::int32_t> GetActiveBooster() const;

private:
    const AdBuffConfig& _config;
    AdBuffData& _data;
    StateBase& _changed;
    ITimeProvider& _time;
    AdBuffPublishers _publishers;
    IAnalyticsProvider* _analytics;
    IAdBuffFreeApplier* _freeApplier;
    bool _isActive = false;
    bool _isOnCooldown = false;
};

}  // namespace game
