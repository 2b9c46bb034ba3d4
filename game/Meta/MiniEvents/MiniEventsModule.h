#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Meta/MiniEvents/MiniEventsModuleState.h"
#include "game/Meta/MiniEvents/MiniEventsTasksController.h"
#include "game/Utils/Event.h"

namespace engine {
class Container;
}

namespace game {

class IDefinitionsProvider;
class ILocksResolver;
class ITimeProvider;
class MiniEventConfig;
struct MiniEventChangedEvent;

// Which mini event is current, and the runs of the events: the fixed-duration first event runs once from
// the moment its lock opens; every other event runs on its weekdays, each week as a new run. A run that
// ends hands its unclaimed steps to the previous-event record for the end window. Main thread only.
class MiniEventsModule final : public MetaModuleBase<MiniEventsModuleState>, public IDailyResettable {
public:
    using Interfaces = engine::TypeList<IModule, IDailyResettable>;
    using Dependencies =
        engine::TypeList<LazyState<MiniEventsModuleState>&, IDefinitionsProvider&, ITimeProvider&,
                         ILocksResolver&, engine::IPublisher<MiniEventChangedEvent>*, engine::Container&>;

    // Throws InvalidOperationException when no configuration is the fixed-duration event.
    MiniEventsModule(LazyState<MiniEventsModuleState>& state, IDefinitionsProvider& definitions,
                     ITimeProvider& timeProvider, ILocksResolver& locksResolver,
                     engine::IPublisher<MiniEventChangedEvent>* publisher, engine::Container& resolver);
    MiniEventsModule(LazyState<MiniEventsModuleState>& state, std::vector<const MiniEventConfig*> configs,
                     ITimeProvider& timeProvider, ILocksResolver& locksResolver,
                     engine::IPublisher<MiniEventChangedEvent>* publisher, engine::Container& resolver);
    ~MiniEventsModule() override;

    const MiniEventConfig* CurrentEvent() const { return _currentEvent; }
    bool HasRunningEvent() const { return _currentEvent != nullptr; }
    const MiniEventConfig& FirstEvent() const { return *_firstEvent; }
    // Zero without a current event.
    engine::TimeSpan TimeLeft() const;
    // Negative once the end has passed.
    engine::TimeSpan TimeUntilEventEnds(const MiniEventConfig& config) const;
    // The configuration of the event that ended last; none without one, and none (with one warning per id)
    // when that configuration is no longer shipped.
    const MiniEventConfig* PreviousEvent();
    MiniEventsTasksController& TasksController() { return *_tasksController; }

    // Re-evaluates the current event: starts, ends or keeps its run, then raises EventStateChanged.
    void InitEvent();
    void Reset() override { InitEvent(); }

    bool EventActive(const MiniEventConfig& config) const;
    engine::DateTime EventEndDate(const MiniEventConfig& config, bool useStartDate) const;
    // Midnight after the last day of the event's run of days, counted from the run's start or from now.
    engine::DateTime GetEndDateBasedOnSchedule(const MiniEventConfig& config, bool useStartDate) const;
    // The next Monday at the same time of day (a Monday gives the one a week later).
    static engine::DateTime GetNextWeekStart(engine::DateTime date);

    Event<> EventStateChanged;

private:
    const MiniEventConfig* GetCurrentEvent() const;
    void InitActiveEvent();
    void InitEmptyEvent();
    void SaveLastEventProgress();

    ITimeProvider& _timeProvider;
    ILocksResolver& _locksResolver;
    engine::IPublisher<MiniEventChangedEvent>* _publisher;
    const MiniEventConfig* _firstEvent = nullptr;
    std::vector<const MiniEventConfig*> _otherEvents;
    const MiniEventConfig* _currentEvent = nullptr;
    std::unique_ptr<MiniEventsTasksController> _tasksController;
    std::optional<std::string> _warnedMissingId;
};

}  // namespace game
