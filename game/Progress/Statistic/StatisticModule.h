/*
 * Keeps three run counters in the saved state: the On... methods raise them by one and the
 * IRunsStatistic getters read them back. Nothing here lowers or resets a counter.
 */
#pragma once

#include <cstdint>

#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "game/Progress/Statistic/StatisticState.h"

namespace game {

// Counts the runs of this installation; the run flow counts them, unlock conditions and analytics read
// them.
class StatisticModule final : public MetaModuleBase<StatisticState>, public IRunsStatistic {
public:
    using Interfaces = engine::TypeList<IModule, IRunsStatistic>;
    using Dependencies = engine::TypeList<LazyState<StatisticState>&>;
    explicit StatisticModule(LazyState<StatisticState>& state);

    void OnRunStarted() { ++State().RunsStarted; }
    void OnRunFinished() { ++State().RunsFinished; }
    // Leaves RunsStarted alone, so a speed run adds to the started runs only if OnRunStarted is
    // called as well.
    void OnSpeedRun() { ++State().SpeedRuns; }
    int GetRunsCount() const override { return _state.Value().RunsStarted; }
    std::int32_t GetFinishedRunsCount() const override { return _state.Value().RunsFinished; }
    std::int32_t GetSpeedRunsCount() const override { return _state.Value().SpeedRuns; }
};

}  // namespace game
