#pragma once

#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Core/App/ResettableModule/ResetEvents.h"
#include "game/Core/App/ResettableModule/ResettableModuleState.h"
#include "game/Core/App/Time/ITickableWrapper.h"

namespace game {

class ITimeProvider;

// Runs the daily and weekly resets: at the first tick of a new UTC day every IDailyResettable is reset
// in registration order, the day is recorded and DayResetEvent is published; then, at the first tick of
// a new week, the same for IWeeklyResettable and WeekResetEvent. After any absence each pass runs once.
// A module whose Reset throws is logged and skipped: the others still reset and the pass is recorded,
// so that no module is reset again at every tick.
class ResettableModule : public MetaModuleBase<ResettableModuleState>, public ITickableWrapper {
public:
    using Interfaces = engine::TypeList<IModule, ITickableWrapper>;
    using Dependencies =
        engine::TypeList<std::vector<IDailyResettable*>, std::vector<IWeeklyResettable*>, ITimeProvider&,
                         LazyState<ResettableModuleState>&, engine::IPublisher<WeekResetEvent>&,
                         engine::IPublisher<DayResetEvent>&>;

    // Logs the two recorded dates, which loads the record.
    ResettableModule(std::vector<IDailyResettable*> dailyResettableList,
                     std::vector<IWeeklyResettable*> weeklyResettableList, ITimeProvider& timeProvider,
                     LazyState<ResettableModuleState>& state, engine::IPublisher<WeekResetEvent>& pubWeek,
                     engine::IPublisher<DayResetEvent>& pubDay);

    void Tick() override;
    bool ShouldResetDay() const;
    bool ShouldResetWeek() const;
    // For a daily module, the time until the next day's reset; for a weekly one, until the next week's
    // (a module that is both gets the daily answer). Zero or negative while a due reset has not run.
    // Throws ArgumentOutOfRangeException for anything else.
    engine::TimeSpan GetTimeUntilReset(const IResettable& resettable) const;

private:
    static void ResetAll(const std::vector<IResettable*>& modules);

    std::vector<IResettable*> _dailyResettableList;
    std::vector<IResettable*> _weeklyResettableList;
    ITimeProvider& _timeProvider;
    engine::IPublisher<DayResetEvent>& _pubDay;
    engine::IPublisher<WeekResetEvent>& _pubWeek;
};

}  // namespace game
