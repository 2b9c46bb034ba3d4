/*
 * Extends one buff's end time with each pump and announces pumps, expiry and the return of the ad
 * offer. Remaining time, cooldown, level and bonus are computed on request from the saved use
 * count and end time. The flags _isActive and _isOnCooldown instead hold what the last pump or
 * tick saw, so that Tick can announce a change once. The constructor and Tick both run the
 * automatic top-up, which goes through AddBuff like the other pumps.
 */
#include "game/Progress/AdBuffs/AdBuffService.h"

#include <algorithm>
#include <cmath>

#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IAdBuffFreeApplier.h"

namespace game {

AdBuffService::AdBuffService(const AdBuffConfig& config, AdBuffData& data, StateBase& changed,
                             ITimeProvider& time, AdBuffPublishers publishers, IAnalyticsProvider* analytics,
                             IAdBuffFreeApplier* freeApplier)
    : _config(config),
      _data(data),
      _changed(changed),
      _time(time),
      _publishers(publishers),
      _analytics(analytics),
      _freeApplier(freeApplier) {
    // Both flags must be set before the top-up, whose loop stops on _isOnCooldown. A buff that ran
    // out before construction starts as inactive, so no expiry event is published for it.
    _isActive = GetRemainingTime().Ticks() > 0;
    _isOnCooldown = GetCooldown().Ticks() > 0;
    CheckFreeBuffApply();
}

engine::TimeSpan AdBuffService::GetRemainingTime() const {
    const engine::DateTime now = _time.GetTime();
    return now >= _data.BuffEndTime ? engine::TimeSpan() : _data.BuffEndTime - now;
}

engine::TimeSpan AdBuffService::GetCooldown() const {
    // Here held is the room left below MaxDuration, and the cooldown lasts until a full Duration
    // fits into it. With a maximum of 4 hours, a Duration of 1 hour and 3.5 hours left, held is 30
    // minutes and so is the cooldown.
    const engine::TimeSpan held = MaxDuration() - GetRemainingTime();
    return held >= AddedTime() ? engine::TimeSpan() : AddedTime() - held;
}

engine::TimeSpan AdBuffService::GetFreeCooldownRemainingTime() const {
    const engine::DateTime now = _time.GetTime();
    return now >= _data.BuffFreeCooldownEnd ? engine::TimeSpan() : _data.BuffFreeCooldownEnd - now;
}

std::int32_t AdBuffService::GetLevelIndex() const {
    std::int32_t index = -1;
    // The loop runs to the end and keeps the last match, so the thresholds are expected in
    // ascending order. With thresholds 0, 5 and 15 and 7 uses the index is 1, and GetProgress
    // gives 2 of 10.
    for (std::size_t i = 0; i < _config.Levels.size(); ++i)
        if (_data.UsageCount >= _config.Levels[i].TotalAdsRequired) index = static_cast<std::int32_t>(i);
    return index;
}

const AdBuffLevel& AdBuffService::GetLevel() const {
    return _config.Levels.at(static_cast<std::size_t>(std::max(GetLevelIndex(), 0)));
}

std::pair<std::int32_t, std::int32_t> AdBuffService::GetProgress() const {
    const std::int32_t index = std::max(GetLevelIndex(), 0);
    const AdBuffLevel& level = _config.Levels.at(static_cast<std::size_t>(index));
    const std::int32_t done = _data.UsageCount - level.TotalAdsRequired;
    if (index >= GetMaxLevel()) return {done, -1};
    return {done,
            _config.Levels[static_cast<std::size_t>(index) + 1].TotalAdsRequired - level.TotalAdsRequired};
}

// Rounds up, so a bonus that is no whole multiple of the booster's value gets one more stack: 60
// percent with a value of 0.25 is 2.4, hence 3 stacks.
std::pair<const ParamModificatorBoosterData*, std::int32_t> AdBuffService::GetActiveBooster() const {
    const ParamModificatorBoosterData* booster = _config.Booster.Get();
    if (!booster) return {nullptr, 0};
    // Single precision, as the stacks have always been counted.
    const float stacks = std::ceil(static_cast<float>(GetBonus()) / (booster->value * 100.0f));
    return {booster, static_cast<std::int32_t>(stacks)};
}

bool AdBuffService::TryGetActiveBoosters(
    std::pair<const ParamModificatorBoosterData*, std::int32_t>& result) const {
    if (GetRemainingTime().Ticks() > 0) {
        result = GetActiveBooster();
        return true;
    }
    result = {nullptr, 0};
    return false;
}

void AdBuffService::AddBuff() {
    // Counted first, because the level, and with it the stacks sent in the added event, follows
    // from UsageCount.
    _data.UsageCount += 1;
    for (std::size_t i = 0; i < _config.Levels.size(); ++i) {
        if (_config.Levels[i].TotalAdsRequired != _data.UsageCount || !_analytics) continue;
        _analytics->TrackEvent("AdBuffLevelUp",
                               AnalyticsParameters{{"Level", static_cast<std::int32_t>(i) + 1}},
                               AnalyticsNetworkType::DefaultNetworks);
    }
    // From the later of now and the end, read from the clock: a buff that ran out since the last tick
    // must not be extended from its past end.
    const engine::DateTime now = _time.GetTime();
    _data.BuffEndTime = std::max(now, _data.BuffEndTime) + AddedTime();
    _changed.SetChanged();
    const auto [booster, stacks] = GetActiveBooster();
    _publishers.beforeStatChanged.Publish(BeforeStatChanged{});
    _publishers.added.Publish(AdBuffAddedEvent{booster, stacks});
    _publishers.afterStatChanged.Publish(AfterStatChanged{});
    _isActive = true;
    _isOnCooldown = GetCooldown().Ticks() > 0;
}

void AdBuffService::AddBuffFree() {
    _data.BuffFreeCooldownEnd = _time.GetTime() + _config.FreeCooldown.ToTimeSpan();
    AddBuff();
}

void AdBuffService::CheckFreeBuffApply() {
    if (!_freeApplier || !_freeApplier->Active()) return;
    // Bounded as well as validated: a buff can take at most MaxDuration / Duration pumps from idle.
    const std::int32_t duration = std::max(_config.Duration.Seconds(), 1);
    std::int32_t left = _config.MaxDuration.Seconds() / duration + 2;
    while (!_isOnCooldown && left-- > 0) AddBuff();
}

void AdBuffService::CheckFreePumpCooldown() {
    // CanPumpForFree compares with the default date, so the free pump returns when this reset
    // runs, not at the moment the time passes. The second condition keeps later ticks from marking
    // the data changed again.
    if (GetFreeCooldownRemainingTime().Ticks() == 0 && _data.BuffFreeCooldownEnd != engine::DateTime()) {
        _data.BuffFreeCooldownEnd = engine::DateTime();
        _changed.SetChanged();
    }
}

void AdBuffService::Tick() {
    CheckFreeBuffApply();
    CheckFreePumpCooldown();
    if (!_isActive) return;
    if (GetRemainingTime().Ticks() <= 0) {
        _publishers.beforeStatChanged.Publish(BeforeStatChanged{});
        _publishers.expired.Publish(AdBuffExpiredEvent{_config.Booster.Get()});
        _publishers.afterStatChanged.Publish(AfterStatChanged{});
        _isActive = false;
    }
    // Checked in the same tick as the expiry: later ticks return at the _isActive test, and a flag
    // still set then would hold back the top-up and the ad offer until another pump.
    if (_isOnCooldown && GetCooldown().Ticks() <= 0) {
        _isOnCooldown = false;
        _publishers.adAvailable.Publish(AdBuffAdAvailableEvent{});
    }
}

}  // namespace game
