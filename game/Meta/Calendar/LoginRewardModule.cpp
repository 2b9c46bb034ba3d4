/*
 * Tracks the progress of each login calendar as a list of flags in the saved state: the length of
 * the list is the number of unlocked days, and a true flag marks a claimed one. ProcessNewLogin
 * takes the active calendars through Process, which may clear the list and then appends newly
 * unlocked days. ReceiveReward grants a day and turns its flag to true. Limited event calendars
 * take their pace from the event's start date and are also cleared by the event notifications.
 * Code that changes the state calls SetChanged afterwards.
 */
#include "game/Meta/Calendar/LoginRewardModule.h"

#include <algorithm>

#include "engine/core/TimeSpan.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Meta/Calendar/ILimitedEventDates.h"
#include "game/Meta/Calendar/LoginRewardConfig.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"

namespace game {

namespace {
std::int32_t ClaimedCount(const ProgressRewardsDailyLogin& progress) {
    return static_cast<std::int32_t>(
        std::count(progress.rewardsStates.begin(), progress.rewardsStates.end(), true));
}

// Limited event calendars are told apart by their class alone; there is no flag for it in the
// config.
bool IsLimitedEvent(const LoginRewardConfig& config) {
    return dynamic_cast<const LimitedEventLoginRewardConfig*>(&config) != nullptr;
}
}  // namespace

LoginRewardModule::LoginRewardModule(LazyState<LoginRewardModuleState>& state,
                                     IDefinitionsProvider& definitions, ILocksResolver& locks,
                                     ITimeProvider& time, RewardsApplier* rewards,
                                     ILimitedEventDates* limitedEvents, PartsModule* parts,
                                     PartsUpgradeModule* partsUpgrade)
    : MetaModuleBase(state, "game::LoginRewardModule"),
      _locks(locks),
      _time(time),
      _rewards(rewards),
      _limitedEvents(limitedEvents),
      _parts(parts),
      _partsUpgrade(partsUpgrade) {
    const std::vector<LoginRewardConfig*>& all = definitions.GetAllOf<LoginRewardConfig>();
    _configs.assign(all.begin(), all.end());
    // Has to come last: Subscribe may reset the event calendars at once, and that already uses the
    // configs, the locks and the state.
    Subscribe();
}

LoginRewardModule::LoginRewardModule(LazyState<LoginRewardModuleState>& state,
                                     std::vector<const LoginRewardConfig*> configs, ILocksResolver& locks,
                                     ITimeProvider& time, RewardsApplier* rewards,
                                     ILimitedEventDates* limitedEvents)
    : MetaModuleBase(state, "game::LoginRewardModule"),
      _configs(std::move(configs)),
      _locks(locks),
      _time(time),
      _rewards(rewards),
      _limitedEvents(limitedEvents) {
    Subscribe();
}

LoginRewardModule::~LoginRewardModule() = default;

void LoginRewardModule::Subscribe() {
    if (!_limitedEvents) return;
    _eventSubscriptions.push_back(_limitedEvents->OnReset().Subscribe([this] { ResetEventLogins(); }));
    _eventSubscriptions.push_back(
        _limitedEvents->OnFirstEventStart().Subscribe([this] { ResetEventLogins(); }));
    // An event that expired before this module existed sends no notification to it, so that case
    // is asked for directly.
    if (_limitedEvents->WasResetOnInit()) ResetEventLogins();
}

// Null means the calendar was never processed, which differs from an entry with an empty list.
const ProgressRewardsDailyLogin* LoginRewardModule::ProgressOf(const LoginRewardConfig& config) const {
    const auto& data = _state.Value().rewardsDailyLoginData;
    const auto found = data.find(config.Id());
    return found == data.end() ? nullptr : &found->second;
}

void LoginRewardModule::ProcessNewLogin() {
    for (const LoginRewardConfig* config : _configs) {
        if (IsActive(config)) Process(*config);
    }
}

// An unlocked calendar stays active until every day is claimed, and a repeating one even after
// that. With 7 days, all unlocked but 5 claimed, it is still active; with 7 claimed it is active
// only if it repeats.
bool LoginRewardModule::IsActive(const LoginRewardConfig* config) const {
    if (!config || !_locks.IsUnlocked(config->Lock.get())) return false;
    const ProgressRewardsDailyLogin* progress = ProgressOf(*config);
    return !progress || ClaimedCount(*progress) < config->DaysCount() || config->RepeatCycle;
}

void LoginRewardModule::Process(const LoginRewardConfig& config) {
    LoginRewardModuleState& state = State();
    auto found = state.rewardsDailyLoginData.find(config.Id());
    if (found == state.rewardsDailyLoginData.end()) {
        found = state.rewardsDailyLoginData.emplace(config.Id(), ProgressRewardsDailyLogin{}).first;
        state.SetChanged();
    }
    const engine::DateTime today = _time.GetDay();
    // One advance per day: once days were processed today, further logins change nothing.
    if (found->second.lastDay == today) return;
    // The reset comes before the new days are added, so a repeating calendar with 7 of 7 claimed
    // is emptied and gets its first day again in the same call.
    if (ShouldReset(config)) {
        found->second.rewardsStates.clear();
        state.SetChanged();
        OnReloadRewards.Invoke();
    }
    ProgressRewardsDailyLogin& progress = found->second;
    // A full list is left alone, with its last day unchanged, until the claims allow a reset.
    if (static_cast<std::int32_t>(progress.rewardsStates.size()) < config.DaysCount()) {
        const std::int32_t add = GetProgressToAdd(&config);
        progress.rewardsStates.insert(progress.rewardsStates.end(), static_cast<std::size_t>(add), false);
        progress.lastDay = today;
        state.SetChanged();
    }
}

// An event calendar starts over when no event is current or when the current one began after the
// last processed day: a start on the 10th resets progress from the 8th but keeps progress from the
// 12th. A plain calendar starts over only if it repeats and all its days are claimed, so an
// unclaimed day holds it back.
bool LoginRewardModule::ShouldReset(const LoginRewardConfig& config) const {
    const ProgressRewardsDailyLogin* progress = ProgressOf(config);
    if (!progress) return false;
    if (IsLimitedEvent(config)) {
        if (!_limitedEvents || !_limitedEvents->HasCurrentEvent()) return true;
        return _limitedEvents->CurrentEventStartDate() > progress->lastDay;
    }
    if (!config.RepeatCycle) return false;
    return ClaimedCount(*progress) >= config.DaysCount();
}

// Plain calendars unlock one day per call, whatever the time since the last login. Event calendars
// catch up with the days since the start.
std::int32_t LoginRewardModule::GetProgressToAdd(const LoginRewardConfig* config) const {
    if (!config || !IsLimitedEvent(*config)) return 1;
    if (!_limitedEvents || !_limitedEvents->HasCurrentEvent()) return 0;
    const engine::DateTime start = _limitedEvents->CurrentEventStartDate();
    const engine::DateTime today = _time.GetDay();
    if (start > today) return 0;
    // The start day counts as day one. From the 1st to the 4th that makes 4 days; with 2 unlocked,
    // 2 more are added, but a calendar of 3 days gets only the 1 it has left.
    const auto passed = static_cast<std::int32_t>((today - start).TotalDays()) + 1;
    const ProgressRewardsDailyLogin* progress = ProgressOf(*config);
    const auto unlocked = progress ? static_cast<std::int32_t>(progress->rewardsStates.size()) : 0;
    const std::int32_t locked = config->DaysCount() - unlocked;
    return std::max(0, std::min(passed - unlocked, locked));
}

// Fails with an empty reward list when the day is locked, already claimed or outside the calendar.
// The check against DaysCount is separate because saved progress can be longer than the configured
// days.
bool LoginRewardModule::ReceiveReward(std::int32_t index, const LoginRewardConfig& config,
                                      std::vector<AppliedRewardData>& rewards) {
    rewards.clear();
    const ProgressRewardsDailyLogin* progress = ProgressOf(config);
    if (!progress || index < 0 || index >= static_cast<std::int32_t>(progress->rewardsStates.size()) ||
        index >= config.DaysCount() || progress->rewardsStates[static_cast<std::size_t>(index)]) {
        return false;
    }
    // Without an applier the day is still marked as claimed, and the reward list stays empty.
    if (_rewards)
        rewards = _rewards->ApplyRewards(config.DayRewards[static_cast<std::size_t>(index)].Rewards, "login");
    LoginRewardModuleState& state = State();
    state.rewardsDailyLoginData[config.Id()].rewardsStates[static_cast<std::size_t>(index)] = true;
    state.SetChanged();
    // Raised after the flag is stored, so listeners already see the day as claimed.
    OnRewardReceived.Invoke(rewards);
    return true;
}

// Only unlocked days have a flag, so a false one is a day ready to collect; an empty list has
// none.
bool LoginRewardModule::HasUnclaimed(const LoginRewardConfig& config) const {
    const ProgressRewardsDailyLogin* progress = ProgressOf(config);
    if (!progress) return false;
    return std::find(progress->rewardsStates.begin(), progress->rewardsStates.end(), false) !=
           progress->rewardsStates.end();
}

// Can change the state: a calendar without progress is processed first, so that its first day
// counts in the answer. Calendars with progress are not advanced here.
bool LoginRewardModule::HasUnclaimedRewards() {
    for (const LoginRewardConfig* config : _configs) {
        if (!ProgressOf(*config) && IsActive(config)) Process(*config);
    }
    return std::any_of(_configs.begin(), _configs.end(), [this](const LoginRewardConfig* config) {
        return config->IsDisplayedOnMainScreen && IsActive(config) && HasUnclaimed(*config);
    });
}

// Unlike the overload for all calendars, this one ignores whether the calendar is shown on the
// main screen.
bool LoginRewardModule::HasUnclaimedRewards(const LoginRewardConfig& config) {
    if (!ProgressOf(config) && IsActive(&config)) Process(config);
    return HasUnclaimed(config);
}

// The index counts from 0 and is passed on unchanged as Number. For an index outside the calendar
// or a day without rewards, the item and resource data keep their defaults.
LoginRewardData LoginRewardModule::SetupRewards(std::int32_t rewardIndex, const LoginRewardConfig& config) {
    LoginRewardData data;
    data.LoginRewardConfig = &config;
    data.Number = rewardIndex;
    const auto [unlocked, claimed] = GetRewardState(config, rewardIndex);
    data.IsAvailable = unlocked;
    data.RewardState = claimed;
    if (rewardIndex < 0 || rewardIndex >= config.DaysCount()) return data;
    const std::vector<RewardWrapper>& day = config.DayRewards[static_cast<std::size_t>(rewardIndex)].Rewards;
    if (day.empty()) return data;
    const RewardWrapper& first = day.front();
    // A part's resource data is worked out with both parts modules; if one of them is absent, the
    // reward's own resource and count are used.
    if (first.Type == RewardContentsType::Part && first.Part && _parts && _partsUpgrade) {
        data.ResourceData = first.Part->GetResourceData(*_parts, *_partsUpgrade);
    } else {
        data.ResourceData = ResourceData(first.Resource.TryGet(), first.Count);
    }
    data.LocalizableItem = data.ResourceData.resource;
    return data;
}

// Keeps the order of the configs. A calendar that does not repeat drops out once its last day is
// claimed.
std::vector<const LoginRewardConfig*> LoginRewardModule::GetLoginRewardsToDisplay() const {
    std::vector<const LoginRewardConfig*> shown;
    for (const LoginRewardConfig* config : _configs) {
        if (config->IsDisplayedOnMainScreen && IsActive(config)) shown.push_back(config);
    }
    return shown;
}

std::int32_t LoginRewardModule::GetUnlockedRewards(const LoginRewardConfig& config) const {
    const ProgressRewardsDailyLogin* progress = ProgressOf(config);
    return progress ? static_cast<std::int32_t>(progress->rewardsStates.size()) : 0;
}

// Returns unlocked first, claimed second. For the flags true, false: index 0 gives true and true,
// index 1 true and false, index 2 false and false.
std::pair<bool, bool> LoginRewardModule::GetRewardState(const LoginRewardConfig& config,
                                                        std::int32_t index) const {
    const ProgressRewardsDailyLogin* progress = ProgressOf(config);
    if (!progress || index < 0 || index >= static_cast<std::int32_t>(progress->rewardsStates.size())) {
        return {false, false};
    }
    return {true, progress->rewardsStates[static_cast<std::size_t>(index)]};
}

// Touches only event calendars that already have an entry; plain calendars keep their progress
// through an event change.
void LoginRewardModule::ResetEventLogins() {
    LoginRewardModuleState& state = State();
    for (const LoginRewardConfig* config : _configs) {
        if (!IsLimitedEvent(*config)) continue;
        const auto found = state.rewardsDailyLoginData.find(config->Id());
        if (found == state.rewardsDailyLoginData.end()) continue;
        found->second.rewardsStates.clear();
        state.SetChanged();
        if (IsActive(config)) Process(*config);
    }
}

}  // namespace game
