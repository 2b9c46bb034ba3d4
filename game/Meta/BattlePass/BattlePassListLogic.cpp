/*
 * Decides list position and tap results from the values passed in, keeping no state of its own.
 */
#include "game/Meta/BattlePass/BattlePassListLogic.h"

namespace game {

std::int32_t BattlePassListLogic::IndexOfFirstUnclaimedRewardOrLastOpenedLevel(
    const std::vector<BattlePassStepItem>& items, bool battlePassPurchased, bool superBattlePassPurchased) {
    std::int32_t lastOpen = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const BattlePassLevelRewardData* record = items[i].second;
        if (!record || !record->isLevelUnlocked) break;
        // An unclaimed reward counts on a paid track only if that track is owned. With three open
        // rows, all free rewards claimed and row 1's paid one not, the result is 1 for an owner
        // and 2 otherwise.
        if (!record->freeClaimed || (battlePassPurchased && !record->battlePassClaimed) ||
            (superBattlePassPurchased && !record->superBattlePassClaimed)) {
            return static_cast<std::int32_t>(i);
        }
        lastOpen = static_cast<std::int32_t>(i);
    }
    return lastOpen;
}

BattlePassListLogic::TapAction BattlePassListLogic::OnTap(bool levelOpen, bool trackPurchased,
                                                          bool trackClaimed, RewardContentsType rewardType,
                                                          bool canShowPurchase) {
    if (!levelOpen) return TapAction::ShowInfo;
    if (trackPurchased) {
        if (!trackClaimed) return TapAction::ClaimTrack;
        return rewardType == RewardContentsType::Part ? TapAction::ShowInfo : TapAction::Nothing;
    }
    // For a track not owned, the purchase offer comes before part information.
    if (canShowPurchase) return TapAction::ShowPurchase;
    return rewardType == RewardContentsType::Part ? TapAction::ShowInfo : TapAction::Nothing;
}

}  // namespace game
