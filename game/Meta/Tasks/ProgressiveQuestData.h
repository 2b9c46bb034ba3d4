/*
 * Extends the plain task row with a list of resource rewards; progress, completion and claiming
 * work as in QuestData.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Meta/Tasks/QuestData.h"

namespace game {

// A row of one step of a multi-step task, with the step's rewards.
class ProgressiveQuestData : public QuestData {
public:
    ProgressiveQuestData(std::string id, const ILocalizableItem* localizable, std::int32_t rewardCount,
                         ProgressPair progress, bool isClaimed, bool lockedByAd, bool isSeen,
                         Event<>::Handler onSeen, std::vector<ResourceRewardData> rewards)
        : QuestData(std::move(id), localizable, rewardCount, progress, isClaimed, lockedByAd, isSeen,
                    std::move(onSeen)),
          Rewards(std::move(rewards)) {}

    // The row's own list, moved in by the constructor. It is independent of RewardCount, which
    // goes to QuestData as given.
    std::vector<ResourceRewardData> Rewards;
};

}  // namespace game
