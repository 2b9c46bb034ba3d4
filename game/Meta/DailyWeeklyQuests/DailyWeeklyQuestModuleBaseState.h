#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/Core/App/Meta/States/IState.h"

namespace game {

// A quest list's record since its last reset: its points, the milestones taken (by their points), the
// claimed and the seen tasks and every task's progress by id. Saved whole with every save.
class DailyWeeklyQuestModuleBaseState : public IState {
public:
    std::int32_t points = 0;
    std::vector<std::int32_t> gettedRewards;
    std::vector<std::string> claimedTasks;
    std::map<std::string, std::int64_t, std::less<>> progresses;
    std::vector<std::string> seenTasks;

    template <class V>
    void Visit(V& v) {
        v("points", points);
        v("gettedRewards", gettedRewards);
        v("claimedTasks", claimedTasks);
        v("progresses", progresses);
        v("seenTasks", seenTasks);
    }
};

}  // namespace game
