#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Meta/States/StateBase.h"
#include "game/Data/Quests/Tasks/ProgressiveTaskState.h"
#include "game/Meta/MiniEvents/IProgressiveTasksControllerState.h"

namespace game {

// The achievements' progress: every step's count and flags, the rank and the points toward the next.
class StreamHighlightsModuleState final : public StateBase,
                                          public IProgressiveTasksControllerState<ProgressiveTaskState> {
public:
    static constexpr std::string_view TypeName = "Meta.StreamHighlights.StreamHighlightsModuleState";

    // Per task id, its steps in the order they were first touched.
    std::map<std::string, std::vector<ProgressiveTaskState>, std::less<>> Progress;
    // Per task id, the clip time its tile shows.
    std::map<std::string, std::string, std::less<>> TimePerTask;
    // Gathered toward the next rank.
    std::int32_t Points = 0;
    // Ranks advanced since the start; may pass the last rank's index.
    std::int32_t CurrentRank = 0;

    ProgressMap& TasksProgress() override { return Progress; }
    const ProgressMap& TasksProgress() const override { return Progress; }

    template <class V>
    void Visit(V& v) {
        v("Progress", Progress);
        v("TimePerTask", TimePerTask);
        v("Points", Points);
        v("CurrentRank", CurrentRank);
    }
};

}  // namespace game
