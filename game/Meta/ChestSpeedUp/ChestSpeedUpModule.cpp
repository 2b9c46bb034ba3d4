/*
 * Shortens a chest's wait with either free time or an ad speed-up, and keeps the account of both
 * in the saved state. Wave events feed a counter that is not saved and starts again with each run;
 * once it is high enough the saved flag is set. SpeedUp spends what the queries report, then
 * publishes the flag and raises the reschedule event. Free time is counted as the ticks used
 * against the sum of the providers' pools.
 */
#include "game/Meta/ChestSpeedUp/ChestSpeedUpModule.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "game/Battle/Session/BattleRunEvents.h"
#include "game/Data/Idle/Chests/ChestSpeedUpConfig.h"
#include "game/Progress/IdleMetaChests/ChestEvents.h"
#include "game/Progress/IdleMetaChests/ChestState.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IChestFreeTimeProvider.h"
#include "game/Progress/Levels/Events/LevelEvents.h"

namespace game {

ChestSpeedUpModule::ChestSpeedUpModule(LazyState<ChestSpeedUpState>& state, const ChestSpeedUpConfig& config,
                                       engine::ISubscriber<NewWaveEvent>* newWave,
                                       engine::ISubscriber<RunStartedEvent>* runStarted,
                                       engine::IPublisher<ChestSpeedUpAvailableEvent>* available,
                                       engine::Container* container)
    : MetaModuleBase(state, "game::ChestSpeedUpModule"), _config(config), _available(available) {
    // The container and both subscribers are optional: without them the module simply has no
    // providers, or does not count or restart waves.
    if (container) {
        for (IChestFreeTimeProvider* provider : container->ResolveAll<IChestFreeTimeProvider>()) {
            AddFreeTimeProvider(*provider);
        }
    }
    if (newWave) _newWave = newWave->Subscribe([this](const NewWaveEvent&) { OnNewWave(); });
    if (runStarted)
        _runStarted = runStarted->Subscribe([this](const RunStartedEvent&) { _concurrentWaves = 0; });
}

void ChestSpeedUpModule::AddFreeTimeProvider(IChestFreeTimeProvider& provider) {
    _providers.push_back(&provider);
    // A clearing by one provider zeroes the shared counter, so the time spent from the other
    // providers' pools is offered again as well.
    _clearings.push_back(provider.OnClearUsedFreeTime.Subscribe([this] { State().UsedFreeTime = 0; }));
}

std::int64_t ChestSpeedUpModule::TotalFreeTime() const {
    std::int64_t total = 0;
    for (const IChestFreeTimeProvider* provider : _providers) total += provider->FreeTime().Ticks();
    return total;
}

bool ChestSpeedUpModule::HasFreeTime() const {
    return _state.Value().UsedFreeTime < TotalFreeTime();
}

engine::TimeSpan ChestSpeedUpModule::GetFreeTimeLeft() const {
    // Goes below zero when the providers' total drops under what was already spent; HasFreeTime is
    // false then.
    return engine::TimeSpan::FromTicks(TotalFreeTime() - _state.Value().UsedFreeTime);
}

bool ChestSpeedUpModule::IgnoreWavesForSpeedUp() const {
    return _config.WavesForSpeedUp <= 0 && _state.Value().SpeedUpsUsed < _config.DayLimit;
}

bool ChestSpeedUpModule::IsSpeedUpAvailable() const {
    return (_state.Value().IsSpeedUpAvailable || IgnoreWavesForSpeedUp()) && !HasFreeTime();
}

engine::TimeSpan ChestSpeedUpModule::GetSpeedUpTime() const {
    // A free speed-up takes an hour, or what is left of the free time when that is less.
    if (HasFreeTime()) return std::min(engine::TimeSpan::FromHours(1), GetFreeTimeLeft());
    return engine::TimeSpan::FromSeconds(_config.SpeedUpSeconds);
}

bool ChestSpeedUpModule::SpeedUp(ChestState& state, bool useFreeTime) {
    // An ad speed-up passes only when no free time is left, so GetSpeedUpTime below returns the
    // time of the kind being spent.
    if (useFreeTime ? !HasFreeTime() : !IsSpeedUpAvailable()) return false;
    // Taken before the record changes, because spending free time alters what GetSpeedUpTime
    // returns.
    const engine::TimeSpan time = GetSpeedUpTime();
    state.OpenTime -= time.Ticks();
    ChestSpeedUpState& record = State();
    if (useFreeTime) {
        record.UsedFreeTime += time.Ticks();
    } else {
        // Counted first: with no waves needed the day's limit is then never passed.
        ++record.SpeedUpsUsed;
        // Uses up an earned speed-up when waves are needed. With none needed and a limit of 3, the
        // flag stays true after the first two uses and turns false after the third.
        record.IsSpeedUpAvailable = IgnoreWavesForSpeedUp();
    }
    // The event carries the stored flag, which takes no account of free time; a free speed-up
    // publishes it unchanged.
    Publish(record.IsSpeedUpAvailable);
    OnRescheduleNotifications.Invoke();
    return true;
}

void ChestSpeedUpModule::Reset() {
    ChestSpeedUpState& record = State();
    record.SpeedUpsUsed = 0;
    record.UsedFreeTime = 0;
}

void ChestSpeedUpModule::OnNewWave() {
    ++_concurrentWaves;
    ChestSpeedUpState& record = State();
    // At most one earned speed-up is held; further waves still raise the counter.
    if (record.IsSpeedUpAvailable) return;
    // The wave after the configured count earns it: with 3, the fourth wave's start.
    if (record.SpeedUpsUsed < _config.DayLimit && _concurrentWaves - 1 >= _config.WavesForSpeedUp) {
        record.IsSpeedUpAvailable = true;
        Publish(true);
    }
}

void ChestSpeedUpModule::Publish(bool isAvailable) {
    if (_available) _available->Publish(ChestSpeedUpAvailableEvent{isAvailable});
}

}  // namespace game
