#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/Data/Quests/Tasks/ProgressiveTask.h"
#include "game/Data/Quests/Tasks/ProgressiveTaskState.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Meta/MiniEvents/MiniEventsModuleState.h"
#include "game/Meta/MiniEvents/ProgressiveTasksController.h"

namespace engine {
class Container;
}

namespace game {

class MiniEventConfig;

// The multi-step tasks of the running mini event. The task set can be completed Cycles times in one run:
// a claim that leaves every step completed starts the next cycle, carrying each task's count beyond its
// largest step over. When the run ends, the steps completed but not claimed (also those of the further
// cycles the carried-over counts complete) are kept for the end window to grant.
class MiniEventsTasksController final
    : public ProgressiveTasksController<MiniEventsModuleState, ProgressiveTask, ProgressiveTaskState> {
public:
    static constexpr std::string_view Source = "MiniEvent";

    MiniEventsTasksController(MiniEventsModuleState& state, engine::Container& resolver);
    ~MiniEventsTasksController() override;

    // Empty without a configuration.
    const std::vector<const ProgressiveTask*>& Tasks() const override { return _tasks; }
    const MiniEventConfig* Config() const { return _config; }
    // Another configuration disposes the trackers of the previous one.
    void AssignConfig(const MiniEventConfig* config);

    // (cycle in progress, cycles of the event); (0, 0) without a configuration.
    std::pair<std::int32_t, std::int32_t> GetCycleProgress() const;
    // Every step of every task is completed; false without a configuration.
    bool AllTasksComplete() const;
    bool HasPreviousEventUnclaimedRewards() const;

    void Write(const ProgressiveTask& task, std::int32_t stepIndex, std::int64_t value) override;
    // Grants every claimable step, then starts the next cycle when the set is complete.
    void Claim(std::vector<AppliedRewardData>& rewards) override;
    void OnTaskCollect(const ProgressiveTask& task, std::int32_t stepIndex) override;
    AnalyticsParameters GetAnalyticsParameters(const ProgressiveTask& task) const override;

    void TryStartNextCycle(bool remakeTasks);
    // Keeps the unclaimed steps of the cycle in progress and of the cycles the carried-over counts
    // complete, up to the configured cycles.
    void SavePreviousEventProgress();
    // Cycle count 0, progress cleared, trackers disposed.
    void Reset();
    // Grants the kept steps of `config` (a previous event) and forgets them. Without a configuration
    // nothing is granted and the kept steps stay. An unknown task id or a step index beyond its task's
    // steps is skipped with a warning.
    void ApplyUnclaimedTaskProgress(const MiniEventConfig* config, std::vector<AppliedRewardData>& rewards);

private:
    // Per task id, the count beyond the task's largest step. Throws InvalidOperationException for two
    // tasks sharing an id.
    std::map<std::string, std::int64_t, std::less<>> CalculateOffset() const;
    void ApplyOffset(const std::map<std::string, std::int64_t, std::less<>>& offsets);
    void SaveUnclaimedTasksProgress();

    const MiniEventConfig* _config = nullptr;
    std::vector<const ProgressiveTask*> _tasks;
};

}  // namespace game
