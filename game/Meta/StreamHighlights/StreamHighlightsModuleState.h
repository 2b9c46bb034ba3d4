#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Meta/States/StateBase.h"
#include "game/Data/Quests/Tasks/ProgressiveTaskState.h"

namespace game {

// The achievements' progress: every step's count and flags, the rank and the points toward the next.
class StreamHighlightsModuleState final : public StateBase {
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

    // The entry of (task, step), made when missing.
    ProgressiveTaskState& At(std::string_view taskId, std::int32_t stepIndex);
    // The entry of (task, step), or null; makes nothing.
    const ProgressiveTaskState* Find(std::string_view taskId, std::int32_t stepIndex) const;
    // Makes sure the task has its list of steps.
    void EnsureDataExists(std::string_view taskId);

    template <class V>
    void Visit(V& v) {
        v("Progress", Progress);
        v("TimePerTask", TimePerTask);
        v("Points", Points);
        v("CurrentRank", CurrentRank);
    }
};

}  // namespace game
