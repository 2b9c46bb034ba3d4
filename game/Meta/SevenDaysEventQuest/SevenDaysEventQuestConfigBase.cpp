#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestConfigBase.h"

#include "engine/core/Exceptions.h"

namespace game {

void SevenDaysEventQuestConfigBase::Validate(std::string_view typeName) const {
    const auto fail = [typeName](const std::string& field, const std::string& what) {
        throw engine::InvalidOperationException(std::string(typeName) + "." + field + ": " + what);
    };
    if (Rewards.empty()) fail("Rewards", "must hold at least one reward");
    if (DaysCount() < 1) fail("DaysCount", "must be at least 1 (" + std::to_string(DaysCount()) + ")");
    for (std::size_t d = 0; d < AllDaysTasks.size(); ++d) {
        const auto& tasks = AllDaysTasks[d].Tasks;
        for (std::size_t t = 0; t < tasks.size(); ++t) {
            if (tasks[t].Task.TryGet()) continue;
            fail("AllDaysTasks[" + std::to_string(d) + "].Tasks[" + std::to_string(t) + "].Task",
                 "names no task ('" + tasks[t].Task.Id() + "')");
        }
    }
}

}  // namespace game
