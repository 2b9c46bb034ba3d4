/*
 * Turns elapsed time into pending rewards and pays them out on a claim. The number of waves passed
 * gives a level, the level picks each resource's hourly rate, and the capped elapsed time turns
 * that rate into the amounts in `_pending`. OnMetaLoaded has to run first, since it sets the level
 * and fills `_pending`. The saved state holds the start time, the bonuses and the paused time;
 * `_pending` is only derived from them, and a claim resets them all.
 */
#include "game/Meta/IdleOfflineReward/OfflineRewardModule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/OfflineRewardConfig.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Meta/IdleOfflineReward/OfflineRewardEvents.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"

namespace game {

namespace {
constexpr float kMinutesInHour = 60.0f;
}  // namespace

OfflineRewardModule::OfflineRewardModule(LazyState<OfflineRewardModuleState>& state,
                                         const OfflineRewardConfig& config, ILocksResolver& locks,
                                         ITimeProvider& time, ILevelPassStatistic& levels,
                                         RewardsApplier* rewards, ResourceScalingModule* scaling,
                                         IAnalyticsProvider* analytics,
                                         engine::IPublisher<OfflineRewardReceived>* received)
    : MetaModuleBase(state, "game::OfflineRewardModule"),
      _config(config),
      _locks(locks),
      _time(time),
      _levels(levels),
      _rewards(rewards),
      _scaling(scaling),
      _analytics(analytics),
      _received(received) {
    // ResetPending adds at most one entry per cell, so the list never outgrows this capacity.
    _pending.reserve(_config.RewardCells.size());
}

// The level is one more than the index of the last threshold strictly below the wave count. With
// thresholds 5, 10 and 20, 10 waves give index 0 and level 1, and 11 waves give index 1 and level
// 2. With no threshold passed, index is -1 and the level 0. The table has to ascend for the level
// to equal the number of thresholds passed.
std::int32_t OfflineRewardModule::ComputeLevel(std::int32_t& index) const {
    const std::int32_t waves = _levels.WavesCount(LevelMode::Main);
    index = -1;
    for (std::size_t i = 0; i < _config.WavesPerLevel.size(); ++i) {
        if (_config.WavesPerLevel[i] < waves) index = static_cast<std::int32_t>(i);
    }
    return index + 1;
}

void OfflineRewardModule::OnMetaLoaded(bool& unlocked) {
    unlocked = _locks.IsUnlocked(_config.Lock.get());
    std::int32_t index = 0;
    _currentLvl = ComputeLevel(index);
    OfflineRewardModuleState& state = State();
    state.PreviousLevel = _currentLvl;
    // While locked, the level is still stored, but the clock is not started and `_pending` is not
    // filled.
    if (!unlocked) return;
    CheckPoi();
    if (!state.TimeSavedFirstTime) {
        state.SavedTime = _time.GetTime();
        state.TimeSavedFirstTime = true;
    }
    // The entries must exist first, because RecalculateRewards only updates those already in the
    // list.
    ResetPending();
    RecalculateRewards();
}

bool OfflineRewardModule::IsLastLevel() const {
    return _currentLvl == static_cast<std::int32_t>(_config.WavesPerLevel.size());
}

// Gives the next level's threshold itself, not the difference to it: with thresholds 5, 10 and 20,
// 11 waves return 20. At the last level, or with an empty table, it returns -1.
std::int32_t OfflineRewardModule::GetWavesToNextLevel() const {
    std::int32_t index = 0;
    ComputeLevel(index);
    const auto last = static_cast<std::int32_t>(_config.WavesPerLevel.size()) - 1;
    return index < last ? _config.WavesPerLevel[static_cast<std::size_t>(index + 1)] : -1;
}

// Zero before the clock was first started, the frozen span while paused, else the time since
// SavedTime up to the limit: with a limit of 28800 seconds, 36000 passed seconds count as 28800.
engine::TimeSpan OfflineRewardModule::PassedTime() const {
    const OfflineRewardModuleState& state = _state.Value();
    if (state.SavedTime == engine::DateTime::MinValue) return engine::TimeSpan::Zero;
    if (TimePaused()) return state.PausedPassedTime;
    const double seconds = (_time.GetTime() - state.SavedTime).TotalSeconds();
    return engine::TimeSpan::FromSeconds(std::min(seconds, static_cast<double>(_config.LimitTime.Seconds())));
}

std::int32_t OfflineRewardModule::PassedInMinutes() const {
    return static_cast<std::int32_t>(PassedTime().TotalMinutes());
}

// A fraction of the limit: 7200 of 28800 seconds gives 0.25, and a full wait gives 1.
float OfflineRewardModule::GetProcess() const {
    return static_cast<float>(PassedTime().TotalSeconds() / _config.LimitTime.Seconds());
}

bool OfflineRewardModule::MaxRewardIsAvailable() const {
    // The running clock is capped at this same limit, so `>` would never become true for it.
    return PassedTime().TotalSeconds() >= _config.LimitTime.Seconds();
}

bool OfflineRewardModule::IsPOIAvailable() const {
    return PassedTime().TotalSeconds() >= _config.LimitTimeForPOI.Seconds();
}

bool OfflineRewardModule::TimePaused() const {
    // The paused span doubles as the flag: zero means that the clock runs.
    return _state.Value().PausedPassedTime.Ticks() > 0;
}

std::int32_t OfflineRewardModule::Amount(const GameResourceBase* resource) {
    const OfflineRewardCell* cell = _config.GetCellByResource(resource);
    if (!cell) return 0;
    if (_currentLvl < 1) {
        // Below the first level there is no hourly rate: nothing accrues.
        if (!_warnedLevelZero) {
            _warnedLevelZero = true;
            engine::Log::Warning("The offline reward is unlocked at radar level 0, which pays nothing");
        }
        return 0;
    }
    // Levels count from 1 and the rate table from 0; a level beyond the cell's table pays 0.
    const auto level = static_cast<std::size_t>(_currentLvl - 1);
    if (level >= cell->CountPerHour.size()) return 0;
    const auto rate = static_cast<float>(cell->CountPerHour[level]);
    const auto minutes = static_cast<float>(PassedInMinutes());
    const auto& bonuses = State().OfflineRewardCellState;
    const auto found = bonuses.find(resource->Id());
    const auto bonus = static_cast<float>(found == bonuses.end() ? 0 : found->second);
    // The bonus is added before rounding down: a rate of 30 per hour, 45 whole minutes and a bonus
    // of 10 make 0.5 * 45 + 10 = 32.5, so 32.
    return static_cast<std::int32_t>(std::floor(rate / kMinutesInHour * minutes + bonus));
}

void OfflineRewardModule::RecalculateRewards() {
    for (auto& [resource, amount] : _pending) amount = Amount(resource);
}

bool OfflineRewardModule::RewardAvailable() const {
    // Reads the amounts of the last RecalculateRewards; time passed since then does not count yet.
    return std::any_of(_pending.begin(), _pending.end(), [](const auto& entry) { return entry.second >= 1; });
}

std::int32_t OfflineRewardModule::PendingOf(const GameResourceBase* resource) const {
    for (const auto& [pendingResource, amount] : _pending) {
        if (pendingResource == resource) return amount;
    }
    return 0;
}

std::int32_t OfflineRewardModule::GetRewardsCount(const GameResourceBase& resource) const {
    double count = PendingOf(&resource);
    // Scales only the returned count. `_pending` stays unscaled, and a claim hands those unscaled
    // amounts to the applier.
    if (_scaling) _scaling->ApplyScaling(&resource, count, false);
    return static_cast<std::int32_t>(count);
}

void OfflineRewardModule::SetCurrentAdType(OfflineRewardAdType type) {
    OfflineRewardModuleState& state = State();
    state.LastAdType = type;
}

void OfflineRewardModule::MultipltyRewards(float factor) {
    OfflineRewardModuleState& state = State();
    // Freezes the time part before the bonus grows, so the amount stands still until a claim
    // clears the pause. An earlier pause keeps its span.
    if (!TimePaused()) state.PausedPassedTime = PassedTime();
    for (const auto& [resource, amount] : _pending) {
        // Only the share above the original is stored, because Amount adds the time part again: 80
        // pending with a factor of 1.5 stores 40 extra and recalculates to 120. A factor below 1
        // adds nothing.
        const auto extra =
            static_cast<std::int32_t>(std::floor(std::max(factor - 1.0f, 0.0f) * static_cast<float>(amount)));
        state.OfflineRewardCellState[resource->Id()] += extra;
    }
    RecalculateRewards();
    IncrementAdButtonType();
    OnStateChanged.Invoke();
}

void OfflineRewardModule::IncrementAdButtonType() {
    const auto value = static_cast<std::int32_t>(CurrentAdType());
    // Steps to the next enum value and wraps from 4 to MultiplyX2, which is also where a claim
    // restarts, so the values between must have no gaps.
    SetCurrentAdType(value >= 4 ? OfflineRewardAdType::MultiplyX2
                                : static_cast<OfflineRewardAdType>(value + 1));
}

bool OfflineRewardModule::TryApplyRewards(std::vector<AppliedRewardData>& claimedRewards) {
    claimedRewards.clear();
    // Refusing here leaves the saved state untouched and the caller's list empty.
    if (!RewardAvailable()) return false;
    // Brings the amounts up to the present minute, so the claim pays for the time since the last
    // recalculation too.
    RecalculateRewards();
    std::vector<ResourceRewardData> grants;
    for (const auto& [resource, amount] : _pending) {
        if (amount > 0) grants.emplace_back(*resource, amount);
    }
    if (_rewards) claimedRewards = _rewards->ApplyRewards(grants, "offlineReward");
    if (_analytics) {
        // Has to come before the reset below, since PassedInMinutes reads the start time and pause
        // that the reset overwrites.
        AnalyticsParameters parameters{{"RewardMinute", PassedInMinutes()},
                                       {"CurrentMainProgress", _levels.WavesCount(LevelMode::Main)}};
        _analytics->TrackEvent("IdleRewardCollected", parameters, AnalyticsNetworkType::Tenjin);
    }
    OfflineRewardModuleState& state = State();
    // The new wait starts now; fractions that rounding down left unpaid are not carried over.
    state.SavedTime = _time.GetTime();
    state.OfflineRewardCellState.clear();
    state.PausedPassedTime = engine::TimeSpan::Zero;
    state.LastAdType = OfflineRewardAdType::MultiplyX2;
    ResetPending();
    // Follows the time reset so that the marker is judged by the new elapsed time and Tick can
    // wait for it again.
    CheckPoi();
    // Listeners are told last and so find the state already reset.
    OnStateChanged.Invoke();
    if (_received) _received->Publish(OfflineRewardReceived{});
    return true;
}

void OfflineRewardModule::ResetPending() {
    _pending.clear();
    for (const OfflineRewardCell& cell : _config.RewardCells) {
        const GameResourceBase* resource = cell.Resource.TryGet();
        // Cell locks are judged only here, so a resource unlocked later joins at the next reset.
        // Cells whose resource does not resolve are left out, and amounts stay 0 until
        // recalculated.
        if (resource && _locks.IsUnlocked(cell.Lock.get())) _pending.emplace_back(resource, 0);
    }
}

void OfflineRewardModule::CheckPoi() {
    const bool available = IsPOIAvailable();
    _poiActive.SetValue(available);
    _waitingForPoi = !available;
}

void OfflineRewardModule::Tick() {
    // Raises the marker once per wait: after that the cleared flag ends each tick early, until
    // CheckPoi sets it again.
    if (!_waitingForPoi || !IsPOIAvailable()) return;
    _waitingForPoi = false;
    _poiActive.SetValue(true);
}

}  // namespace game
