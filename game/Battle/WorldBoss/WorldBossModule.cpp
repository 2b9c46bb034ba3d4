/*
 * Answers calendar questions about an event that runs on configured weekdays and keeps the best
 * damage of the current run of open days. The date methods walk day by day from today or a given
 * date and treat neighbouring open days as one run. ProcessDealtDamage writes the best and its
 * date to the state; Reset later reads that date to tell whether the best still belongs to the
 * run. Battles and sweeps share one message to pass their damage on.
 */
#include "game/Battle/WorldBoss/WorldBossModule.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/WorldBoss/Data/WorldBossModeConfig.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/GameResources/GameResourcesModule.h"

namespace game {

namespace {

const engine::TimeSpan kDay = engine::TimeSpan::FromDays(1);

}  // namespace

WorldBossModule::WorldBossModule(LazyState<WorldBossState>& state, const WorldBossModeConfig& config,
                                 ITimeProvider& timeProvider, ILocksResolver& locksResolver,
                                 GameResourcesModule& gameResourcesModule,
                                 engine::IPublisher<WorldBossDamageProcessed>& damagePublisher)
    : MetaModuleBase(state, "WorldBossModule"),
      _config(config),
      _timeProvider(timeProvider),
      _locksResolver(locksResolver),
      _gameResourcesModule(gameResourcesModule),
      _damagePublisher(damagePublisher) {}

bool WorldBossModule::IsOpen(engine::DateTime day) const {
    return _config.IsOpenOn(day.DayOfWeek());
}

bool WorldBossModule::Active(bool ignoreLock) const {
    // The lock is evaluated even when ignored: its evaluation may record what it saw.
    const bool unlocked = IsUnlocked();
    return (unlocked || ignoreLock) && IsOpen(_timeProvider.GetDay());
}

bool WorldBossModule::EventActive(bool ignoreLock) {
    return Active(ignoreLock);
}

bool WorldBossModule::IsActive() const {
    return Active(false);
}

bool WorldBossModule::IsUnlocked() const {
    return _locksResolver.IsUnlocked(_config.Lock());
}

std::int32_t WorldBossModule::GetDaysSinceStart() const {
    if (!IsActive()) return 0;
    const engine::DateTime today = _timeProvider.GetDay();
    std::int32_t days = 0;
    // Walks back from yesterday. With Friday to Sunday open and today a Sunday, it counts Saturday
    // and Friday, stops at Thursday and gives 2; with all weekdays open the weekday test stops it
    // at 6.
    for (engine::DateTime day = today - kDay; IsOpen(day) && day.DayOfWeek() != today.DayOfWeek();
         day -= kDay)
        ++days;
    return days;
}

engine::DateTime WorldBossModule::GetStartTime() const {
    if (!IsActive()) return {};
    return _timeProvider.GetDay() - engine::TimeSpan::FromDays(GetDaysSinceStart());
}

engine::DateTime WorldBossModule::GetEndDateFromDate(engine::DateTime date) const {
    if (!IsOpen(date)) return {};
    // The result is the first closed day: from Saturday, with Friday to Sunday open, it is Monday.
    // With all weekdays open it is the same weekday a week later.
    engine::DateTime next = date + kDay;
    while (IsOpen(next) && next.DayOfWeek() != date.DayOfWeek()) next += kDay;
    return next;
}

engine::DateTime WorldBossModule::GetEndTime() const {
    const engine::DateTime today = _timeProvider.GetDay();
    return IsActive() ? GetEndDateFromDate(today) : today;
}

engine::DateTime WorldBossModule::GetNextStartDate() const {
    if (IsActive()) return {};
    const engine::DateTime today = _timeProvider.GetDay();
    // Starts at tomorrow even if today's weekday is open, which happens while the mode is locked.
    engine::DateTime next = today + kDay;
    while (!IsOpen(next) && next.DayOfWeek() != today.DayOfWeek()) next += kDay;
    return next;
}

engine::TimeSpan WorldBossModule::GetTimeUntilEndOrStart() const {
    const engine::DateTime target =
        IsActive() ? GetEndDateFromDate(_timeProvider.GetDay()) : GetNextStartDate();
    return target - _timeProvider.GetTime();
}

std::int32_t WorldBossModule::GetActiveDaysCount() const {
    return static_cast<std::int32_t>(_config.ActivationLock.Days.size());
}

float WorldBossModule::GetMaxDamage() {
    return State().MaxDamage;
}

void WorldBossModule::ProcessDealtDamage(float damage) {
    if (!IsActive()) return;
    WorldBossState& state = State();
    // Compared with the old best, so this must come before the maximum is updated below; an equal
    // result keeps the earlier date.
    if (damage > state.MaxDamage) state.MaxDamageDate = _timeProvider.GetTime();
    state.MaxDamage = std::max(state.MaxDamage, damage);
    // A best of 500 and a battle of 300 leave 500 in the state and announce 300.
    _damagePublisher.Publish(WorldBossDamageProcessed{damage});
}

void WorldBossModule::AutoAddMaxDamage() {
    _damagePublisher.Publish(WorldBossDamageProcessed{State().MaxDamage});
}

void WorldBossModule::SpendModeCurrency() {
    const GameResourceBase* ticket = _config.Ticket();
    if (!ticket) return;
    _gameResourcesModule.TrySpend(ticket->Id(), 1,
                                  "challenge" + std::string(engine::EnumName(_config.LevelMode())), false);
}

std::vector<ResourceRewardData> WorldBossModule::GetResourceRewardsData() {
    const bool hasParts =
        std::any_of(_config.Rewards.begin(), _config.Rewards.end(),
                    [](const RewardWrapper& r) { return r.Type == RewardContentsType::Part; });
    if (hasParts) engine::Log::Error("World Boss has part rewards but can't display them");
    std::vector<ResourceRewardData> list;
    for (const RewardWrapper& reward : _config.Rewards) {
        if (reward.Type != RewardContentsType::Resource) continue;
        const GameResourceBase* resource = reward.Resource.Get();
        // A resource reference that resolves to null is left out of the list.
        if (resource) list.emplace_back(*resource, reward.Count, Grade::Common);
    }
    return list;
}

std::vector<RewardWrapper> WorldBossModule::GetFullRewardsData() {
    return _config.Rewards;
}

void WorldBossModule::Reset() {
    WorldBossState& state = State();
    const engine::DateTime today = _timeProvider.GetDay();
    // With Friday to Sunday open, a best made on Saturday has its run end on Monday, so Sunday's
    // reset keeps it and next Friday's does not. On a closed day or while locked the first test
    // fails and the reset goes on.
    if (IsActive() && GetEndDateFromDate(state.MaxDamageDate) > today) return;
    // Raised before the state is cleared, so a handler called during Publish can still read the
    // old best.
    _onReset.Publisher().Publish(ResetRaised{});
    if (state.MaxDamage == 0) return;
    state.MaxDamage = 0;
    state.MaxDamageDate = today;
}

engine::Subscription WorldBossModule::OnReset(std::function<void()> handler) {
    return _onReset.Subscriber().Subscribe([handler = std::move(handler)](const ResetRaised&) { handler(); });
}

}  // namespace game
