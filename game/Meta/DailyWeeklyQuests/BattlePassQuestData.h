#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/Meta/Tasks/QuestData.h"

namespace game {

// A row of a pass task list: whether it is a paid-line task and whether it may be claimed now.
class BattlePassQuestData final : public QuestData {
public:
    BattlePassQuestData(std::string id, const ILocalizableItem* localizable, std::int32_t rewardCount,
                        ProgressPair progress, bool isClaimed, bool lockedByAd, bool isBpQuest,
                        bool isUnlocked, bool isSeen, Event<>::Handler onSeen)
        : QuestData(std::move(id), localizable, rewardCount, progress, isClaimed, lockedByAd, isSeen,
                    std::move(onSeen)),
          IsBpQuest(isBpQuest),
          IsUnlocked(isUnlocked) {}

    bool IsBpQuest = false;
    bool IsUnlocked = false;
};

}  // namespace game
