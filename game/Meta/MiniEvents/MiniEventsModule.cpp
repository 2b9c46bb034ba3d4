/*
 * Keeps one current mini event and its saved run in step with the clock and the locks. InitEvent
 * picks the event, then InitActiveEvent or InitEmptyEvent moves the saved ids and dates, and a
 * finished run passes through SaveLastEventProgress into the previous-event record. One task
 * controller serves both the ended and the current event, so it is pointed at the old one for
 * saving and afterwards at the new one. No event is current until InitEvent has run, and the
 * passing of time alone does not switch events.
 */
#include "game/Meta/MiniEvents/MiniEventsModule.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/TypeId.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Meta/MiniEvents/DaysOfWeekExtensions.h"
#include "game/Meta/MiniEvents/MiniEventConfig.h"
#include "game/Meta/MiniEvents/MiniEventEvents.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"

namespace game {

namespace {

std::vector<const MiniEventConfig*> AllConfigs(IDefinitionsProvider& definitions) {
    // A vector of pointers to mutable objects does not convert to one of pointers to const, so the
    // range is copied.
    const std::vector<MiniEventConfig*>& all = definitions.GetAllOf<MiniEventConfig>();
    return {all.begin(), all.end()};
}

}  // namespace

MiniEventsModule::MiniEventsModule(LazyState<MiniEventsModuleState>& state, IDefinitionsProvider& definitions,
                                   ITimeProvider& timeProvider, ILocksResolver& locksResolver,
                                   engine::IPublisher<MiniEventChangedEvent>* publisher,
                                   engine::Container& resolver)
    : MiniEventsModule(state, AllConfigs(definitions), timeProvider, locksResolver, publisher, resolver) {}

MiniEventsModule::MiniEventsModule(LazyState<MiniEventsModuleState>& state,
                                   std::vector<const MiniEventConfig*> configs, ITimeProvider& timeProvider,
                                   ILocksResolver& locksResolver,
                                   engine::IPublisher<MiniEventChangedEvent>* publisher,
                                   engine::Container& resolver)
    : MetaModuleBase(state, engine::TypeNameOf<MiniEventsModule>()),
      _timeProvider(timeProvider),
      _locksResolver(locksResolver),
      _publisher(publisher) {
    for (const MiniEventConfig* config : configs) {
        if (!config) continue;
        if (!_firstEvent && config->UsesFixedDuration())
            _firstEvent = config;
        else
            _otherEvents.push_back(config);
    }
    if (!_firstEvent)
        throw engine::InvalidOperationException(
            std::string(MiniEventConfig::TypeName) +
            ": no mini event has DaysOfWeek NotSpecified (the first event)");
    _tasksController = std::make_unique<MiniEventsTasksController>(State(), resolver);
}

MiniEventsModule::~MiniEventsModule() = default;

engine::TimeSpan MiniEventsModule::TimeLeft() const {
    return _currentEvent ? TimeUntilEventEnds(*_currentEvent) : engine::TimeSpan();
}

engine::TimeSpan MiniEventsModule::TimeUntilEventEnds(const MiniEventConfig& config) const {
    return EventEndDate(config, false) - _timeProvider.GetTime();
}

const MiniEventConfig* MiniEventsModule::PreviousEvent() {
    const std::optional<std::string>& id = State().ResultEventId;
    if (!id) return nullptr;
    if (_firstEvent->Id() == *id) return _firstEvent;
    for (const MiniEventConfig* config : _otherEvents) {
        if (config->Id() == *id) return config;
    }
    // A removed event's kept steps cannot be granted; they wait in the record in case it comes back.
    if (_warnedMissingId != id) {
        engine::Log::Warning("Mini events: the previous event \"" + *id + "\" is not configured any more");
        _warnedMissingId = id;
    }
    return nullptr;
}

bool MiniEventsModule::EventActive(const MiniEventConfig& config) const {
    const bool unlocked = _locksResolver.IsUnlocked(config.Lock.get());
    if (!config.UsesFixedDuration()) {
        const engine::DayOfWeek today = _timeProvider.GetTime().DayOfWeek();
        return unlocked && HasFlag(config.DaysOfWeek, DaysOfWeekExtensions::ToFlag(today));
    }
    // Until its first start the event has no end to compare with, so the lock alone decides; the
    // end is computed only once FirstEventTriggered is set.
    return unlocked && (!_state.Value().FirstEventTriggered || TimeUntilEventEnds(config).Ticks() > 0);
}

engine::DateTime MiniEventsModule::EventEndDate(const MiniEventConfig& config, bool useStartDate) const {
    if (!config.UsesFixedDuration()) return GetEndDateBasedOnSchedule(config, useStartDate);
    return _state.Value().FirstEventStartDate + config.FixedDuration.ToTimeSpan();
}

engine::DateTime MiniEventsModule::GetEndDateBasedOnSchedule(const MiniEventConfig& config,
                                                             bool useStartDate) const {
    engine::DateTime base = useStartDate ? _state.Value().StartDate : _timeProvider.GetTime();
    const auto [lastDay, crossesWeek] = DaysOfWeekExtensions::GetMaxDay(config.DaysOfWeek);
    const std::int32_t last = DaysOfWeekExtensions::DayInt(lastDay);
    // A run over the week's end, seen from before the week changes, ends in the next week. For
    // Saturday to Monday, last is 0; from a Saturday (5) the base moves to the coming Monday and
    // the result is Tuesday 00:00.
    if (crossesWeek && last < DaysOfWeekExtensions::DayInt(base.DayOfWeek())) base = GetNextWeekStart(base);
    // The added day turns the last day into the midnight after it: for Friday to Sunday, a
    // Saturday gives 6 - 5 + 1 = 2 days, Monday 00:00.
    return base.Date().AddDays(last - DaysOfWeekExtensions::DayInt(base.DayOfWeek()) + 1);
}

engine::DateTime MiniEventsModule::GetNextWeekStart(engine::DateTime date) {
    // Sunday 0 gives 1 and Saturday 6 gives 2; Monday 1 gives 0, which is raised to 7 so that the
    // date always moves on.
    const int days = (8 - static_cast<int>(date.DayOfWeek())) % 7;
    return date.AddDays(days == 0 ? 7 : days);
}

const MiniEventConfig* MiniEventsModule::GetCurrentEvent() const {
    // The first event outranks the others; among those the first active one in configuration order
    // wins.
    if (EventActive(*_firstEvent)) return _firstEvent;
    for (const MiniEventConfig* config : _otherEvents) {
        if (EventActive(*config)) return config;
    }
    return nullptr;
}

void MiniEventsModule::InitEvent() {
    _currentEvent = GetCurrentEvent();
    if (_currentEvent)
        InitActiveEvent();
    else
        InitEmptyEvent();
    State().SetChanged();
    // Raised last, so that listeners read the settled event and state.
    EventStateChanged.Invoke();
}

void MiniEventsModule::InitActiveEvent() {
    MiniEventsModuleState& state = State();
    const engine::DateTime now = _timeProvider.GetTime();
    if (_currentEvent->UsesFixedDuration() && !state.FirstEventTriggered) {
        // A weekday event that ran before the first event's lock opened ends here, so that the first
        // event starts from empty progress rather than inheriting it.
        if (state.ActiveEventId && *state.ActiveEventId != _currentEvent->Id()) {
            state.ResultEventId = state.ActiveEventId;
            SaveLastEventProgress();
        }
        state.StartDate = now;
        state.FirstEventStartDate = state.StartDate;
        state.ActiveEventId = _currentEvent->Id();
        state.FirstEventTriggered = true;
    }
    const bool isNew = !state.ActiveEventId || *state.ActiveEventId != _currentEvent->Id();
    // The same id can belong to an older run: a Saturday and Sunday event begun last Saturday
    // ended on Monday 00:00, so on the next Saturday it starts again as a new run. The saved
    // StartDate is what tells the two apart.
    const bool expired = !isNew && EventEndDate(*_currentEvent, true) <= now;
    if (isNew || expired) {
        // The old id is copied before it is overwritten; when it is empty, ResultEventId becomes
        // empty too and SaveLastEventProgress returns at once.
        state.ResultEventId = state.ActiveEventId;
        state.ActiveEventId = _currentEvent->Id();
        state.StartDate = now;
        SaveLastEventProgress();
        if (_publisher) _publisher->Publish(MiniEventChangedEvent{_currentEvent});
    }
    // Saving may have left the controller on the ended event, so the current one is assigned
    // before its tasks are made.
    _tasksController->AssignConfig(_currentEvent);
    _tasksController->CreateTasks();
}

void MiniEventsModule::InitEmptyEvent() {
    MiniEventsModuleState& state = State();
    // With no run to close the record stays as it is, so repeated calls without an event keep the
    // last ResultEventId.
    if (!state.ActiveEventId) return;
    state.ResultEventId = state.ActiveEventId;
    state.ActiveEventId.reset();
    SaveLastEventProgress();
    _tasksController->AssignConfig(nullptr);
}

void MiniEventsModule::SaveLastEventProgress() {
    if (!State().ResultEventId) return;
    // The controller is pointed at the ended event so that its steps are read against their own targets;
    // without that event's configuration nothing can be kept, and the progress is still cleared.
    _tasksController->AssignConfig(PreviousEvent());
    // Saving must come before Reset, which clears the progress being saved.
    _tasksController->SavePreviousEventProgress();
    _tasksController->Reset();
}

}  // namespace game
