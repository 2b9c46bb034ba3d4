/*
 * Compares two recorded dates, the last reset day and week, with the clock and runs the resets
 * that have come due. Tick asks ShouldResetDay and ShouldResetWeek, hands the matching list to
 * ResetAll and then moves the recorded date forward, which keeps the check false until the next
 * boundary. GetTimeUntilReset counts from the same two dates, and the state builder supplies them
 * when there is no record yet.
 */
#include "game/Core/App/ResettableModule/ResettableModule.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/TypeId.h"
#include "game/Core/App/Time/ITimeProvider.h"

namespace game {

std::unique_ptr<ResettableModuleState> ResettableModuleStateBuilder::MakeDefaultState() {
    auto state = std::make_unique<ResettableModuleState>();
    state->lastResetDay = _timeProvider.GetDay();
    state->lastResetWeek = _timeProvider.GetWeekStart();
    state->SetChanged();
    return state;
}

// The range copies turn the daily and weekly pointers into IResettable pointers, so that ResetAll
// can serve both lists. The modules are not owned and must outlive this object.
ResettableModule::ResettableModule(std::vector<IDailyResettable*> dailyResettableList,
                                   std::vector<IWeeklyResettable*> weeklyResettableList,
                                   ITimeProvider& timeProvider, LazyState<ResettableModuleState>& state,
                                   engine::IPublisher<WeekResetEvent>& pubWeek,
                                   engine::IPublisher<DayResetEvent>& pubDay)
    : MetaModuleBase(state, engine::TypeNameOf<ResettableModule>()),
      _dailyResettableList(dailyResettableList.begin(), dailyResettableList.end()),
      _weeklyResettableList(weeklyResettableList.begin(), weeklyResettableList.end()),
      _timeProvider(timeProvider),
      _pubDay(pubDay),
      _pubWeek(pubWeek) {
    engine::Log::Info("Last daily reset: " + State().lastResetDay.ToString() +
                      ". Last weekly reset: " + State().lastResetWeek.ToString());
}

bool ResettableModule::ShouldResetDay() const {
    // Strictly later, so a clock that was set back causes no reset until it has passed the
    // recorded day again.
    return _timeProvider.GetDay() > _state.Value().lastResetDay;
}

bool ResettableModule::ShouldResetWeek() const {
    return _timeProvider.GetWeekStart() > _state.Value().lastResetWeek;
}

void ResettableModule::Tick() {
    if (ShouldResetDay()) {
        ResetAll(_dailyResettableList);
        // Today is stored, not the recorded day plus one: with day 3 recorded and the next tick on
        // day 6, one pass runs and day 6 is recorded. Until this line runs, a module's Reset still
        // sees the old date.
        State().lastResetDay = _timeProvider.GetDay();
        State().SetChanged();
        _pubDay.Publish(DayResetEvent{});
    }
    // When a day and a week begin together, both passes run in this tick, and a module in both
    // lists is reset twice.
    if (ShouldResetWeek()) {
        ResetAll(_weeklyResettableList);
        State().lastResetWeek = _timeProvider.GetWeekStart();
        State().SetChanged();
        _pubWeek.Publish(WeekResetEvent{});
    }
}

void ResettableModule::ResetAll(const std::vector<IResettable*>& modules) {
    for (IResettable* module : modules) {
        try {
            module->Reset();
        } catch (const std::exception& error) {
            // One failing module must not hold back the others, nor make the pass run again every tick.
            engine::Log::Exception(error);
        }
    }
}

engine::TimeSpan ResettableModule::GetTimeUntilReset(const IResettable& resettable) const {
    const ResettableModuleState& state = _state.Value();
    if (dynamic_cast<const IDailyResettable*>(&resettable)) {
        // With day 3 recorded, the answer at 18:00 on day 3 is 6 hours; at 01:00 on day 4, before
        // the tick, it is minus 1 hour.
        return state.lastResetDay + engine::TimeSpan::FromDays(1) - _timeProvider.GetTime();
    }
    if (dynamic_cast<const IWeeklyResettable*>(&resettable)) {
        return state.lastResetWeek + engine::TimeSpan::FromDays(7) - _timeProvider.GetTime();
    }
    throw engine::ArgumentOutOfRangeException(
        "resettable: the object is neither daily nor weekly resettable");
}

}  // namespace game
