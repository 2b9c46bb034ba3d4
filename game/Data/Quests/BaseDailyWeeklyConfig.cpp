/*
 * Builds the task view as pointers into the config's own tasks vector, so changing that vector can
 * leave them dangling.
 */
#include "game/Data/Quests/BaseDailyWeeklyConfig.h"

#include <algorithm>

namespace game {

std::vector<const TaskRewardPair*> BaseDailyWeeklyConfig::Tasks() const {
    std::vector<const TaskRewardPair*> pairs;
    pairs.reserve(tasks.size());
    for (const TaskRewardPair& pair : tasks) {
        if (std::find(pairs.begin(), pairs.end(), &pair) == pairs.end()) pairs.push_back(&pair);
    }
    return pairs;
}

}  // namespace game
