/*
 * Fills a task row from the caller's values; the icons, the extra resource and its count are left
 * for the setters.
 */
#include "game/Meta/Tasks/QuestData.h"

#include <utility>

namespace game {

QuestData::QuestData(std::string id, const ILocalizableItem* localizable, std::int32_t rewardCount,
                     ProgressPair progress, bool isClaimed, bool lockedByAd, bool isSeen,
                     Event<>::Handler onSeen)
    : _id(std::move(id)),
      _localizable(localizable),
      _rewardCount(rewardCount),
      _progress(progress),
      _isClaimed(isClaimed),
      _lockedByAd(lockedByAd),
      _isSeen(isSeen) {
    // An empty handler is not added, so OnSeen starts without handlers.
    if (onSeen) _onSeen.Add(std::move(onSeen));
}

}  // namespace game
