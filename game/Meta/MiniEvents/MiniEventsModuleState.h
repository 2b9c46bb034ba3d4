#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/Core/App/Meta/States/StateBase.h"
#include "game/Data/Quests/Tasks/ProgressiveTaskState.h"
#include "game/Meta/MiniEvents/IProgressiveTasksControllerState.h"

namespace game {

// The mini events' record: when the first event started, the instance in progress with its completed
// cycles and its steps' progress, and the previous instance with the steps it left unclaimed (an index
// once per cycle in which it was left).
class MiniEventsModuleState final : public StateBase,
                                    public IProgressiveTasksControllerState<ProgressiveTaskState> {
public:
    static constexpr std::string_view TypeName = "Meta.MiniEvents.MiniEventsModuleState";

    engine::DateTime FirstEventStartDate;
    engine::DateTime StartDate;
    std::int32_t Cycles = 0;
    std::optional<std::string> ActiveEventId;
    std::optional<std::string> ResultEventId;
    bool FirstEventTriggered = false;
    std::map<std::string, std::vector<ProgressiveTaskState>, std::less<>> Progress;
    std::map<std::string, std::vector<std::int32_t>, std::less<>> PreviousEventUnclaimedTasks;

    ProgressMap& TasksProgress() override { return Progress; }
    const ProgressMap& TasksProgress() const override { return Progress; }

    template <class V>
    void Visit(V& v) {
        v("FirstEventStartDate", FirstEventStartDate);
        v("StartDate", StartDate);
        v("Cycles", Cycles);
        v("ActiveEventId", ActiveEventId);
        v("ResultEventId", ResultEventId);
        v("FirstEventTriggered", FirstEventTriggered);
        v("Progress", Progress);
        v("PreviousEventUnclaimedTasks", PreviousEventUnclaimedTasks);
    }
};

}  // namespace game
