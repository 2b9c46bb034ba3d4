#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/Core/App/Meta/States/StateBase.h"

namespace game {

// One day's task progress by task id. wasShown is kept in the file and not used.
struct DayEventQuestProgress {
    bool wasShown = false;
    std::map<std::string, std::int64_t, std::less<>> progresses;

    template <class V>
    void Visit(V& v) {
        v("wasShown", wasShown);
        v("progresses", progresses);
    }
};

// A seven-days quest's record: when it started (tick 0: never), the points earned, the rewards collected
// (by their points), per day the claimed task ids and the task progress, and the analytics stages sent.
class SevenDaysEventQuestModuleStateBase : public StateBase {
public:
    engine::DateTime startDate;
    std::int32_t points = 0;
    std::vector<std::int32_t> gettedRewards;
    std::map<std::int32_t, std::vector<std::string>> dayClaimedTasks;
    std::map<std::int32_t, DayEventQuestProgress> dayProgress;
    std::vector<std::int32_t> loggedStages;

    template <class V>
    void Visit(V& v) {
        v("startDate", startDate);
        v("points", points);
        v("gettedRewards", gettedRewards);
        v("dayClaimedTasks", dayClaimedTasks);
        v("dayProgress", dayProgress);
        v("loggedStages", loggedStages);
    }
};

}  // namespace game
