#pragma once

#include <cstdint>
#include <vector>

#include "game/Data/Rewards/RewardContentsType.h"
#include "game/Meta/BattlePass/IBattlePassModule.h"

namespace game {

// The rules a pass list and its rows follow, apart from drawing: where the list scrolls to, which row
// carries the last-open marks, and what a tap on a reward cell does.
class BattlePassListLogic {
public:
    // What a tap on a reward cell does.
    enum class TapAction : std::uint8_t {
        // Open the reward's information.
        ShowInfo,
        // Claim every open, unclaimed level of the track in one grant and show it in one window.
        ClaimTrack,
        // Offer the track's purchase.
        ShowPurchase,
        Nothing,
    };

    // Seconds the list takes to scroll to its current row.
    static constexpr float ScrollDuration = 0.5f;

    // The first open level with a reward still to claim on a track owned, walking from the start and
    // stopping at the first closed level; else the last open level of that leading run; 0 when the first
    // level is closed or there is none.
    static std::int32_t IndexOfFirstUnclaimedRewardOrLastOpenedLevel(
        const std::vector<BattlePassStepItem>& items, bool battlePassPurchased,
        bool superBattlePassPurchased);
    // The row the list scrolls to, aligned at its start edge: two rows before the target, so that the
    // rows above it show too.
    static std::int32_t ScrollIndex(std::int32_t target) { return target - 2 > 0 ? target - 2 : 0; }
    // Whether the row at `index` carries the last-open mark, and the half-progress mark (not on the
    // last row).
    static bool IsLastOpened(std::int32_t index, std::int32_t indexOfLastOpenedLevel) {
        return index == indexOfLastOpenedLevel;
    }
    static bool ShowsHalfProgress(std::int32_t index, std::int32_t indexOfLastOpenedLevel,
                                  std::int32_t cellsCount) {
        return index == indexOfLastOpenedLevel && index + 1 != cellsCount;
    }
    // A tap on a cell of a level in that state; `canShowPurchase` is the row's own purchase offer.
    static TapAction OnTap(bool levelOpen, bool trackPurchased, bool trackClaimed,
                           RewardContentsType rewardType, bool canShowPurchase);
};

}  // namespace game
